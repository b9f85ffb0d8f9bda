#pragma once
// The car the crash and power-cut tests install: one colour with a new texture and one that
// replaces a texture already in maps/ (spelled in other letter case there), which the player
// agreed to; its own explosion model, and car 1's preview picture.

#include "operations/requests.h"
#include "support/sample_folder.h"

#include <vector>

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

// Three cars imported in one edit: the small car; a second whose texture is the small car's new
// one from another file of the same content (copied once), with car 3's explosion model and car
// 1's picture; a third with a second model of its own and a picture of its own.
inline std::vector<operations::AddCarRequest> SmallCars(const SampleFolder& folder)
{
    std::vector<operations::AddCarRequest> cars(3, SmallCar(folder));
    operations::AddCarRequest& bolt = cars[1];
    bolt.carName = "Bolt Ace";
    bolt.modelName = "boltace";
    bolt.manufacturer = 3;
    bolt.colours = {
        {"Blue", folder.sourceFile("b.4ds", "bolt model"), {folder.sourceFile("b/vesper_a.bmp", "texture")}}};
    bolt.replaceAll = false;
    bolt.ownExplosionModel = false;
    bolt.explosionModelOf = 2;
    bolt.previewOf = 0;
    operations::AddCarRequest& cobalt = cars[2];
    cobalt.carName = "Cobalt";
    cobalt.modelName = "cobalt";
    cobalt.manufacturer = 7;
    cobalt.carData = {"210 km/h", "", "", "", "", ""};
    cobalt.colours = {{"Green",
                       folder.sourceFile("c0.4ds", "cobalt model"),
                       {folder.sourceFile("cobalt_a.tga", "cobalt texture")},
                       folder.sourceFile("c1.4ds", "cobalt second model")},
                      {"Black", folder.sourceFile("c2.4ds", "cobalt black"), {folder.sourceFile("cobalt_b.tga", "b")}}};
    cobalt.replaceAll = false;
    cobalt.explosionModelFile = folder.sourceFile("cx.4ds", "cobalt explosion");
    cobalt.preview = operations::PreviewSource::OwnFile;
    cobalt.previewFile = folder.sourceFile("cobalt.bmp", "cobalt picture");
    return cars;
}

} // namespace velmaro::test_support
