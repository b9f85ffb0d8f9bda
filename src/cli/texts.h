#pragma once
// The translators' context of velmaro-cli's own texts (lupdate reads `Cli::tr`).

#include <QCoreApplication>

namespace velmaro::cli {

class Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

} // namespace velmaro::cli
