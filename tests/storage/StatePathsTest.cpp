// Where the state folder is, for every value of XDG_STATE_HOME.
#include <gtest/gtest.h>

#include "StateHome.h"

namespace {

// Each row sets or unsets XDG_STATE_HOME, then checks three paths against one expected folder: an
// absolute value gets torvella appended, while an unset, empty or relative one falls back to
// .local/state under HOME.
struct TPathCase {
    const char* Name;
    // Tells unset from set but empty, since Value is "" in both rows.
    bool Set;
    const char* Value; // XDG_STATE_HOME when Set
    const char* Expected; // "~" stands for HOME
};

class StatePaths : public StateHomeTest, public testing::WithParamInterface<TPathCase> {};

TEST_P(StatePaths, FollowTheFreedesktopRules)
{
    const TPathCase& c = GetParam();
    const QByteArray savedHome = qgetenv("HOME");
    const QString home = Home.path() + QStringLiteral("/home");
    // The fixture's TearDown puts back XDG_STATE_HOME but not HOME, so the test restores HOME
    // itself.
    qputenv("HOME", home.toUtf8());
    if (c.Set)
        qputenv("XDG_STATE_HOME", c.Value);
    else
        qunsetenv("XDG_STATE_HOME");
    const QString expected = QString::fromUtf8(c.Expected).replace(QStringLiteral("~"), home);
    // EXPECT, not ASSERT: a failure must not return before HOME is restored.
    EXPECT_EQ(StateDirectory(), expected);
    EXPECT_EQ(CurrentGamePath(), expected + QStringLiteral("/current"));
    EXPECT_EQ(SetAsidePath(), expected + QStringLiteral("/current.bad"));
    qputenv("HOME", savedHome);
}

// Name becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, StatePaths,
    testing::Values(TPathCase{"absolute", true, "/srv/state", "/srv/state/torvella"},
                    TPathCase{"trailing_slash", true, "/srv/state/", "/srv/state/torvella"},
                    TPathCase{"unset", false, "", "~/.local/state/torvella"},
                    TPathCase{"empty", true, "", "~/.local/state/torvella"},
                    TPathCase{"relative", true, "state", "~/.local/state/torvella"},
                    TPathCase{"dot_relative", true, "./state", "~/.local/state/torvella"}),
    [](const testing::TestParamInfo<TPathCase>& info) { return std::string(info.param.Name); });

} // namespace
