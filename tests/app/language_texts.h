#pragma once
// The texts the window must show in German, English and French, as the translators were given
// them, and the language items of RadioGroup1 that choose them.

#include <QMetaType>
#include <QString>

namespace velmaro::test_support {

enum class Lang { German = 0, English = 1, French = 2 };

constexpr Lang kLanguages[] = {Lang::German, Lang::English, Lang::French};

inline const char* LanguageName(Lang lang)
{
    switch (lang) {
    case Lang::German: return "German";
    case Lang::English: return "English";
    case Lang::French: return "French";
    }
    return "";
}

// The language item of RadioGroup1 and a system language id that starts the window in it.
inline int LanguageItem(Lang lang)
{
    return static_cast<int>(lang);
}
inline int SystemLanguageId(Lang lang)
{
    switch (lang) {
    case Lang::German: return 1031;
    case Lang::French: return 1036;
    case Lang::English: break;
    }
    return 1033;
}

struct Texts {
    const char* de;
    const char* en;
    const char* fr;
    QString in(Lang lang) const
    {
        return QString::fromUtf8(lang == Lang::German ? de : lang == Lang::English ? en : fr);
    }
};

} // namespace velmaro::test_support

Q_DECLARE_METATYPE(velmaro::test_support::Lang)
