#pragma once
// The car packages' helpers that velmaro-cli's commands share with the package reader.

#include "packages/car_package.h"

namespace velmaro::cli {

using packages::FindListed;
using packages::PackageError;
using packages::TableText;
using packages::VehicleNames;

} // namespace velmaro::cli
