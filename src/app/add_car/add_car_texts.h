#pragma once
// The translators' context of the add-car wizard: its three pages and what they share say their
// texts in the context of the wizard's page, AddCarPage, as it says its own (lupdate reads
// `AddCarTexts::tr`).

#include <QCoreApplication>

namespace velmaro::app {

class AddCarTexts {
    Q_DECLARE_TR_FUNCTIONS(velmaro::app::AddCarPage)
};

} // namespace velmaro::app
