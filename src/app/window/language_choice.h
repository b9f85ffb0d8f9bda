#pragma once
// The language box: German, English and French, each named in its own words.

#include "i18n/language.h"

#include <QGroupBox>

class QButtonGroup;

namespace velmaro::app {

class LanguageChoice : public QGroupBox {
    Q_OBJECT
public:
    explicit LanguageChoice(QWidget* parent = nullptr);

    // The language of the item chosen.
    i18n::Language language() const;
    // Chooses the language for the system's language id: German only for German (Germany),
    // French only for French (France), English for every other id. Emits nothing.
    void chooseForSystemLanguage(int languageId);
    void retranslateUi();

    static i18n::Language LanguageForItem(int item);
    static int LanguageItemForSystemId(int languageId);

signals:
    // The player chose a language.
    void languageChosen();

private:
    QButtonGroup* m_items = nullptr;
};

} // namespace velmaro::app
