#pragma once
// The car the crash and power-cut tests install: one colour with a new texture and one that
// replaces a texture already in maps/ (spelled in other letter case there), which the player
// agreed to; its own explosion model, and car 1's preview picture.

#include "operations/requests.h"
#include "support/sample_folder.h"

namespace velmaro::test_support {

inline operations::AddCarRequest SmallCar(const SampleFolder& folder)
{
    operations::AddCarRequest request;
    request.carName = "Vesper";
    request.modelName = "vesper";
    request.colours = {{"Silver",
                        folder.sourceFile("v.4ds", "model"),
                        {folder.sourceFile("vesper_a.bmp", "texture"), folder.sourceFile("VLX_CAR01A.BMP", "shared")}}};
    request.replaceAll = true;
    request.explosionModelFile = folder.sourceFile("vx.4ds", "explosion");
    request.preview = operations::PreviewSource::ExistingCar;
    request.previewOf = 1;
    return request;
}

} // namespace velmaro::test_support
