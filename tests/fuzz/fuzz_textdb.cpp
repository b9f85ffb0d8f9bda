// libFuzzer target: textdb_XX.def (see fuzz_entries.h).
#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velmaro::fuzz::FuzzTextDb({data, size});
    return 0;
}
