/*
 * Checks that DescribeEdit turns an operations::EditResult and a fixed set of words into the
 * session notices. The first test gives a succeeding result one extra report at a time and
 * searches all notice text for a phrase from that report. The second gives a failed result and
 * checks that exactly one critical notice carries the reason and the kept safety copies.
 */
#include "session/edit_notices.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velmaro;

namespace {

// The second string of each pair is the text the tests expect on the first notice: "It worked."
// after a success, "It failed." after a failure.
const session::EditWords kWords{{"Done", "It worked."}, {"Not done", "It failed."}, "These files were left:"};

// Everything the notices say, in one text.
QString Said(const session::Notices& notices)
{
    QStringList parts;
    // Every field of every notice is gathered, so a case passes whichever notice or field carries
    // its phrase.
    for (const session::Notice& notice : notices)
        parts << notice.caption << notice.text << notice.informativeWithPaths() << notice.details;
    return parts.join(QLatin1Char('\n'));
}

} // namespace

// Each thing an edit's result reports reaches the notices that both front ends show: nothing the
// player should know stays behind in one of them.
TEST(EditNotices, EveryPartOfAResultIsSaid)
{
    struct Case {
        const char* name;
        std::function<void(operations::EditResult&)> set;
        const char* said;
    };
    // Each case sets one report on an otherwise succeeding result and names a fragment that must
    // appear somewhere in the notices.
    const Case cases[] = {
        {"removed safety copy", [](auto& r) { r.removedSafetyCopies = {"/game/tables/menu.vlx"}; }, "menu.vlx"},
        {"not in the history", [](auto& r) { r.historyProblem = "the disk is full"; }, "the disk is full"},
        {"car files not done", [](auto& r) { r.filesNotDone = {"/game/maps/car04.bmp"}; }, "car04.bmp"},
        {"picture not copied", [](auto& r) { r.pictureNotCopiedFrom = "/mod/car13.bmp"; }, "car13.bmp"},
        {"textures kept", [](auto& r) { r.texturesKeptReason = "two models cannot be read"; },
         "two models cannot be read"},
        {"unreadable models",
         [](auto& r) {
             // A reason is set along with the list, and the check looks for the second model, so
             // later list entries must be said too, not just the first.
             r.texturesKeptReason = "models cannot be read";
             r.unreadableModels = {"a.4ds: cut short", "b.4ds: cut short"};
         },
         "b.4ds: cut short"},
    };
    for (const Case& c : cases) {
        operations::EditResult result;
        // Marked succeeded so that the first notice must be the success notice.
        result.succeeded = true;
        c.set(result);
        const session::Notices notices = session::DescribeEdit(result, kWords);
        ASSERT_FALSE(notices.empty()) << c.name;
        EXPECT_EQ(notices.front().text, QStringLiteral("It worked.")) << c.name;
        EXPECT_TRUE(notices.front().outcome) << c.name;
        // On failure, the message prints everything that was said.
        EXPECT_TRUE(Said(notices).contains(QString::fromUtf8(c.said))) << c.name << ": " << Said(notices).toStdString();
    }
}

TEST(EditNotices, AFailureSaysItsReasonAndTheSafetyCopiesKept)
{
    operations::EditResult result;
    result.reason = QStringLiteral("the game holds the file open");
    result.keptSafetyCopies = {QStringLiteral("/game/tables/carindex.vlx")};
    // This is set on a failed result, yet exactly one notice is expected, so a failure adds no
    // notice of its own for these files.
    result.filesNotDone = {QStringLiteral("/game/maps/unrelated.bmp")};
    const session::Notices notices = session::DescribeEdit(result, kWords);
    ASSERT_EQ(notices.size(), 1U);
    const session::Notice& failure = notices.front();
    EXPECT_EQ(failure.kind, session::Notice::Kind::Critical);
    EXPECT_EQ(failure.text, QStringLiteral("It failed."));
    EXPECT_TRUE(failure.informative.startsWith(result.reason));
    EXPECT_EQ(failure.paths, result.keptSafetyCopies);
}
