#pragma once
// The window's German and French captions, so that the pictures can show whether every text of
// all three languages fits the fixed window. Installed as a translator that ignores the context.

#include <QTranslator>

#include <map>
#include <utility>

namespace velmaro::screenshots {

class CaptionTranslator final : public QTranslator {
public:
    // `language` is "de" or "fr".
    explicit CaptionTranslator(const QString& language);
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

private:
    std::map<std::pair<QString, QString>, QString> m_texts;
};

} // namespace velmaro::screenshots
