#pragma once
// The translators' contexts of velmaro-cli's own texts (lupdate reads `Cli::tr` and
// `CarPackage::tr`).

#include <QCoreApplication>

namespace velmaro::cli {

class Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

// The refusals of a car package.
class CarPackage {
    Q_DECLARE_TR_FUNCTIONS(CarPackage)
};

} // namespace velmaro::cli
