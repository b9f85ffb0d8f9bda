// libFuzzer target: a .4ds model's frames and meshes (see fuzz_entries.h).
#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velmaro::fuzz::FuzzMesh({data, size});
    return 0;
}
