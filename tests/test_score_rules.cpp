/*
 * Checks the shell's score rules. Clock captions tick one second, carry into minutes and hours,
 * and wrap from 23:59:59 to midnight. Single digits pad to two, and longer text stays as it is.
 * The grade is right * 11 / asked, rounded with halves to even.
 */
#include "shell/ScoreRules.h"

#include <gtest/gtest.h>

using shell::ClockCaptions;

TEST(DrillClock, TicksAndCarries)
{
    const struct {
        ClockCaptions before;
        ClockCaptions after;
    } cases[] = {
        {{"00", "00", "00"}, {"00", "00", "01"}},
        {{"00", "00", "59"}, {"00", "01", "00"}},
        {{"00", "59", "59"}, {"01", "00", "00"}},
        {{"23", "59", "59"}, {"00", "00", "00"}},
        {{"09", "09", "09"}, {"09", "09", "10"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::tickClock(c.before), c.after) << c.before.hours.toStdString() << ":"
                                                       << c.before.minutes.toStdString() << ":"
                                                       << c.before.seconds.toStdString();
}

TEST(DrillClock, SixtiethTickShowsOneMinute)
{
    ClockCaptions clock{"00", "00", "00"};
    // Sixty ticks carry exactly once into the minutes.
    for (int i = 0; i < 60; ++i)
        clock = shell::tickClock(clock);
    EXPECT_EQ(clock, (ClockCaptions{"00", "01", "00"}));
}

TEST(DrillClock, PadsToTwoDigits)
{
    EXPECT_EQ(shell::padClock("7"), "07");
    EXPECT_EQ(shell::padClock("0"), "00");
    EXPECT_EQ(shell::padClock("12"), "12");
    // Padding never shortens the text.
    EXPECT_EQ(shell::padClock("123"), "123");
}

TEST(Grade, RoundsHalvesToEven)
{
    // 1 of 2 gives 5.5, which goes to the even 6; 9 of 22 gives 4.5, which goes to 4.
    const struct {
        int right, asked;
        const char* grade;
    } cases[] = {{1, 2, "6"}, {9, 22, "4"}, {1, 30, "0"}, {30, 30, "11"}, {26, 26, "11"}, {1, 1, "11"}};
    for (const auto& c : cases)
        EXPECT_EQ(shell::gradeText(c.right, c.asked), c.grade) << c.right << " of " << c.asked;
}
