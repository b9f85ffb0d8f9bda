// The reasons of a failed load or edit reach the player in the language chosen, with a counted
// word in its singular or plural form; in English too ("1 byte", not "1 bytes").

#include "operations/edit_journal.h"
#include "operations/edits.h"
#include "i18n/language.h"
#include "operations/messages.h"
#include "support/sample_folder.h"

#include <QCoreApplication>
#include <QLockFile>

#include <gtest/gtest.h>

using namespace velmaro;
using namespace velmaro::operations;
using i18n::Language;
using i18n::UseLanguage;
using test_support::SampleFolder;
using test_support::WriteBytes;

namespace {

// Translators need an application object; the tests of this program run without one otherwise.
class LanguageTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (QCoreApplication::instance() == nullptr)
            s_app = new QCoreApplication(s_argc, s_argv);
    }
    void TearDown() override { UseLanguage(Language::English); }

private:
    static inline int s_argc = 1;
    static inline char s_name[] = "velmaro_operations_tests";
    static inline char* s_argv[] = {s_name, nullptr};
    static inline QCoreApplication* s_app = nullptr;
};

struct Expected {
    Language language;
    const char* cutShort;   // a table of 1 byte
    const char* lockedBy;   // another editor at work
    const char* deviceName; // a model file name Windows cannot create
    const char* menuFull;   // 32 manufacturers
    const char* menuEmpty;  // a menu without entries, which a table writer refuses to grow
};

const Expected kLanguages[] = {
    {Language::English, "the file ends after 1 byte, before", "another Velmaro (process",
     "is the name of a Windows device", "the manufacturer menu is full: it holds 32 manufacturers",
     "a manufacturer can be added to a menu of 1 to 31 entries, not 0"},
    {Language::German, "die Datei endet nach 1 Byte, vor", "ein anderes Velmaro (Prozess",
     "ist der Name eines Windows-Geräts", "das Herstellermenü ist voll: es enthält 32 Hersteller",
     "ein Hersteller kann nur zu einem Menü mit 1 bis 31 Einträgen hinzugefügt werden, nicht 0"},
    {Language::French, "le fichier se termine après 1 octet, avant", "un autre Velmaro (processus",
     "est le nom d'un périphérique Windows", "le menu des constructeurs est plein : il contient 32 constructeurs",
     "un constructeur ne peut être ajouté qu'à un menu de 1 à 31 entrées, pas 0"},
};

} // namespace

TEST_F(LanguageTest, ReasonsOfLoadsAndEditsAreInTheChosenLanguage)
{
    for (const Expected& expected : kLanguages) {
        ASSERT_TRUE(UseLanguage(expected.language));
        const auto contains = [](const QString& text, const char* part) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << text.toStdString() << "\n  lacks: " << part;
        };

        const SampleFolder cut;
        WriteBytes(cut.table("carindex.def"), formats::Bytes{0x2a});
        const game::LoadResult load = cut.load();
        ASSERT_TRUE(load.error);
        contains(load.error->reason, expected.cutShort);

        const SampleFolder folder;
        const game::GameTables tables = folder.loaded();
        QLockFile live(QString::fromStdString(folder.table(kLockName).string()));
        ASSERT_TRUE(live.tryLock(0));
        DiskFileStore store;
        contains(AddManufacturer(tables, {"Quenby", true}, store).reason, expected.lockedBy);
        live.unlock();

        const auto device = ModelNameProblem("con", formats::CodePage::Windows1252);
        ASSERT_TRUE(device);
        contains(*device, expected.deviceName);

        sample::SampleGameOptions full;
        full.manufacturers = 32;
        const SampleFolder fullMenu(full);
        contains(AddManufacturer(fullMenu.loaded(), {"Quenby", true}, store).reason, expected.menuFull);

        sample::SampleGameOptions empty;
        empty.manufacturers = 0;
        empty.manufacturerMenu = false; // a menu file of no item does not load
        const SampleFolder emptyMenu(empty);
        contains(AddManufacturer(emptyMenu.loaded(), {"Quenby", true}, store).reason, expected.menuEmpty);
    }
}
