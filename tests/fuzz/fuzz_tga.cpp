// libFuzzer target: a TGA picture (see fuzz_entries.h).
#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velmaro::fuzz::FuzzTga({data, size});
    return 0;
}
