// The window's two language settings: the language it speaks, and the code page of the tables'
// texts (the game edition's, or one the player chooses).

#include "app/window/main_window.h"

#include "app/add_car/add_car_page.h"
#include "app/window/user_settings.h"
#include "app/widgets/widget_helpers.h"
#include "app/widgets/widget_names.h"

#include "about/about_box.h"
#include "i18n/language.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmaro::app {

namespace {

constexpr std::array<formats::CodePage, 3> kCodePages = {formats::CodePage::Windows1250, formats::CodePage::Windows1251,
                                                         formats::CodePage::Windows1252};

constexpr int kGermanItem = 0;
constexpr int kEnglishItem = 1;
constexpr int kFrenchItem = 2;
constexpr int kGermanGermanyId = 1031;
constexpr int kFrenchFranceId = 1036;

} // namespace

void TForm1::buildCodePageMenu()
{
    // The tables' code page: the game edition's, or one the player chooses for an edition that
    // Velmaro does not know by its language code.
    m_codePageMenu = m_mm10->addMenu(QString());
    m_codePageMenu->setObjectName(QStringLiteral("CodePageMenu"));
    m_codePageItems = new QActionGroup(m_codePageMenu);
    m_codePageAutomatic = m_codePageMenu->addAction(QString());
    m_codePageAutomatic->setObjectName(QStringLiteral("CodePageAutomatic"));
    m_codePageItems->addAction(m_codePageAutomatic);
    connect(m_codePageAutomatic, &QAction::triggered, this, [this] { CodePageChosen(std::nullopt); });
    m_codePageMenu->addSeparator();
    for (std::size_t i = 0; i < kCodePages.size(); ++i) {
        const formats::CodePage codePage = kCodePages[i];
        m_codePageItem[i] = m_codePageMenu->addAction(QString());
        m_codePageItem[i]->setObjectName(QStringLiteral("CodePage%1").arg(formats::Number(codePage)));
        m_codePageItems->addAction(m_codePageItem[i]);
        connect(m_codePageItem[i], &QAction::triggered, this, [this, codePage] { CodePageChosen(codePage); });
    }
    for (QAction* item : m_codePageItems->actions())
        item->setCheckable(true);
}

void TForm1::restoreCodePageChoice()
{
    // A code page chosen by hand belongs to the game folder it was chosen for; without a folder
    // there is nothing to choose it for.
    m_codePageChoice = StoredCodePageChoice(settings(), m_directory.gameDir());
    m_codePageMenu->menuAction()->setEnabled(!m_directory.gameDir().isEmpty());
    showCodePageChoice();
}

QWidget* TForm1::buildLanguageGroup()
{
    m_radioGroup1 = Named<QGroupBox>("RadioGroup1");
    m_languageItems = new QButtonGroup(m_radioGroup1);
    auto* items = new QVBoxLayout(m_radioGroup1);
    items->setSpacing(0);
    // The languages are named in their own words, in every language.
    const QStringList names = {QStringLiteral("Deutsch"), QStringLiteral("English"), QString::fromUtf8("Français")};
    for (int item = 0; item < names.size(); ++item) {
        auto* button = new QRadioButton(names[item], m_radioGroup1);
        button->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(item));
        m_languageItems->addButton(button, item);
        items->addWidget(button);
    }
    connect(m_languageItems, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    return m_radioGroup1;
}

operations::Language TForm1::LanguageForItem(int item)
{
    switch (item) {
    case kGermanItem: return operations::Language::German;
    case kFrenchItem: return operations::Language::French;
    default: return operations::Language::English;
    }
}

int TForm1::LanguageItemForSystemId(int languageId)
{
    // The whole id counts: German (Switzerland) or French (Canada) start in English.
    if (languageId == kGermanGermanyId)
        return kGermanItem;
    if (languageId == kFrenchFranceId)
        return kFrenchItem;
    return kEnglishItem;
}

void TForm1::RadioGroup1Click()
{
    // The positions chosen in the add-car page's lists of texts outlive a change of language.
    const AddCarPage::LanguageChoices chosen = m_groupBox1->languageChoices();

    const operations::Language language = LanguageForItem(m_languageItems->checkedId());
    // One catalogue for the window and the messages: a box composed after this speaks the new
    // language. The texts are replaced here and now, not when the LanguageChange event that
    // installing the catalogue posts comes round (which replaces them with the same once more).
    i18n::UseLanguage(language);
    m_helpFile = i18n::HelpFileName(language);
    retranslateUi();
    m_form5->retranslateUi();
    m_groupBox1->restoreLanguageChoices(chosen);
}

formats::CodePage TForm1::codePage() const
{
    return m_codePageChoice.value_or(m_directory.codePage());
}

void TForm1::showCodePageChoice()
{
    // The edition's code page is named once a directory's version.txt has been read.
    m_codePageAutomatic->setText(
        m_directory.versionPath().isEmpty()
            ? tr("&Automatic (the game edition's)")
            : tr("&Automatic (the game edition's: %1)").arg(formats::Number(m_directory.codePage())));
    if (!m_codePageChoice) {
        m_codePageAutomatic->setChecked(true);
        return;
    }
    for (std::size_t i = 0; i < kCodePages.size(); ++i) {
        if (kCodePages[i] == *m_codePageChoice)
            m_codePageItem[i]->setChecked(true);
    }
}

void TForm1::CodePageChosen(std::optional<formats::CodePage> codePage)
{
    // The tables shown were read in the code page before: they are read again in this one, which
    // empties the add-car page, so a car begun there is given up only when the player agrees.
    const bool reload = m_tables && m_busy == 0
        && m_tables->codePage != codePage.value_or(formats::EditionCodePage(m_tables->languageCode));
    if (reload && m_groupBox1->hasEntries()
        && !dialogs().askQuestion(
            this,
            {QMessageBox::Question,
             tr("Read the tables again?"),
             tr("The car you began to enter on the \"Add car\" page has not been added. Read "
                "the tables again in code page %1 and lose what you entered?")
                 .arg(formats::Number(codePage.value_or(formats::EditionCodePage(m_tables->languageCode)))),
             {},
             {}})) {
        showCodePageChoice();
        return;
    }
    m_codePageChoice = codePage;
    StoreCodePageChoice(settings(), m_directory.gameDir(), codePage);
    showCodePageChoice();
    if (reload) {
        const game::TablePaths paths = m_tables->paths;
        const std::string languageCode = m_tables->languageCode;
        const bool manufacturerMenuPresent = m_tables->manufacturerMenuPresent;
        loadTables(paths, languageCode, manufacturerMenuPresent);
    }
}

} // namespace velmaro::app
