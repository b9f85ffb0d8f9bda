// libFuzzer target: a .4ds model (see fuzz_entries.h).
#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velmaro::fuzz::FuzzModel({data, size});
    return 0;
}
