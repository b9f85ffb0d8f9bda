// velmaro-screenshots OUT_DIR [de|fr]: walks through Velmaro's window on a fresh sample game folder as a
// user would (load, each page, a search, deleting a car, adding a manufacturer) and saves a
// picture of the window at each step, message boxes included. Run it on a real display or under
// Xvfb; the README's pictures come from it. With de or fr the window's captions are those of that
// language, to see that they fit the fixed window too.

#include "app/dialogs.h"
#include "app/main_window.h"
#include "caption_check.h"
#include "sample_game.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

using velmaro::app::MessageBoxContent;

// Shows the real message box, takes its picture and closes it.
class PhotographedDialogs final : public velmaro::app::Dialogs {
public:
    explicit PhotographedDialogs(QString outDir)
        : m_outDir(std::move(outDir))
    {
    }
    void setNextBoxName(const QString& name) { m_nextBoxName = name; }

    void showMessage(QWidget* parent, const MessageBoxContent& box) override
    {
        QMessageBox message(box.icon, box.caption, box.text, QMessageBox::Ok, parent);
        message.setInformativeText(box.informativeText);
        message.setDetailedText(box.detailedText);
        const QString name = m_nextBoxName;
        m_nextBoxName.clear();
        QTimer::singleShot(300, &message, [this, &message, name] {
            if (!name.isEmpty())
                message.grab().save(m_outDir + QLatin1Char('/') + name);
            message.accept();
        });
        message.exec();
    }
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return {}; }
    QString chooseFile(QWidget*, const QString&, const QString&) override { return {}; }
    QStringList chooseFiles(QWidget*, const QString&, const QString&) override { return {}; }

private:
    QString m_outDir;
    QString m_nextBoxName;
};

void Settle()
{
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

template <typename Widget>
Widget* Find(QWidget& window, const char* name)
{
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget) {
        std::fprintf(stderr, "velmaro-screenshots: no widget %s\n", name);
        std::exit(1);
    }
    return widget;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: velmaro-screenshots OUT_DIR [de|fr]\n");
        return 2;
    }
    const QString outDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(outDir);
    QTemporaryDir game;
    velmaro::sample::WriteSampleGame(game.path().toStdString());

    PhotographedDialogs dialogs(outDir);
    velmaro::app::WindowServices services;
    services.dialogs = &dialogs;
    services.gameDirArgument = game.path();
    services.systemLanguageId = [] { return 1033; };
    velmaro::app::TForm1 window(std::move(services));
    window.show();
    Settle();
    std::unique_ptr<velmaro::screenshots::CaptionTranslator> captions;
    if (argc == 3) {
        captions = std::make_unique<velmaro::screenshots::CaptionTranslator>(QString::fromLatin1(argv[2]));
        QApplication::installTranslator(captions.get());
    }

    const auto shoot = [&](const char* name) {
        Settle();
        window.grab().save(outDir + QLatin1Char('/') + QLatin1String(name));
    };
    shoot("start.png");
    Find<QPushButton>(window, "Button26")->click();
    shoot("add-car.png");
    Find<QPushButton>(window, "SpeedButton2")->click();
    auto* search = Find<QLineEdit>(window, "Edit32");
    search->setText(QStringLiteral("a"));
    Find<QPushButton>(window, "Button28")->click();
    Find<QPushButton>(window, "Button28")->click();
    shoot("delete-car.png");
    dialogs.setNextBoxName(QStringLiteral("delete-car-done.png"));
    Find<QPushButton>(window, "Button25")->click();
    shoot("delete-car-after.png");
    Find<QPushButton>(window, "SpeedButton3")->click();
    Find<QLineEdit>(window, "Edit1")->setText(QString::fromUtf8("Škoda Motors"));
    shoot("add-manufacturer.png");
    dialogs.setNextBoxName(QStringLiteral("add-manufacturer-done.png"));
    Find<QPushButton>(window, "Button1")->click();
    shoot("add-manufacturer-after.png");
    std::printf("Pictures written to %s\n", qPrintable(outDir));
    return 0;
}
