/*
 * Covers the tagged text records, the text helpers and the save files built on them. A record is a
 * value between two copies of its tag, and reading takes what lies between the first two copies.
 * The save tests write into a temporary folder and look at the files themselves, to show that a
 * write replaces a file as a whole or leaves the old one in place. Failures are brought about with
 * a file size limit, with files and folders in each other's place, and with two processes writing
 * at once.
 */
#include "common/PF.h"

#include "engine/FileUtils.h"
#include "engine/LogCapture.h"
#include "tests/support/TempWritablePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Strings = std::vector<std::string>;

// While it lives, no file of this process can grow beyond the given size, as on a full disk.
class FullDisk {
public:
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignoring it first
    // makes the write fail with an error instead, as it would on a full disk.
    explicit FullDisk(rlim_t bytes) : previous_signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Lowers the soft limit alone. The hard limit stays, so the destructor may raise the soft
        // one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse order: the limit goes back before the signal gets its old handler.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previous_signal_);
    }
    // A copy would restore the limit a second time, perhaps while another object still needs it.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    void (*previous_signal_)(int);
};

TEST(PFTagText, CreateKeyWritesOneRecord) {
    EXPECT_EQ(PF::create_key("x", 5), "[x]5[x]\r\n");
    // Numbers go through the same formatting as PF::tostring: no trailing zeros, a dot as decimal
    // point.
    EXPECT_EQ(PF::create_key("x", 2.5f), "[x]2.5[x]\r\n");
    EXPECT_EQ(PF::create_key("x", "true"), "[x]true[x]\r\n");
    EXPECT_EQ(PF::create_key("big", std::int64_t{-9000000000}), "[big]-9000000000[big]\r\n");
    EXPECT_EQ(PF::create_key("s", std::string("a\nb")), "[s]a\nb[s]\r\n");
}

TEST(PFTagText, ToStringFormats) {
    EXPECT_EQ(PF::tostring(-5), "-5");
    EXPECT_EQ(PF::tostring(std::uint64_t{18446744073709551615ull}), "18446744073709551615");
    EXPECT_EQ(PF::tostring(true), "1");
    EXPECT_EQ(PF::tostring(false), "0");
    EXPECT_EQ(PF::tostring(1.5f), "1.5");
    EXPECT_EQ(PF::tostring(100.0f), "100");
    EXPECT_EQ(PF::tostring(0.1f), "0.1");
    // Floats keep six significant digits, so 1234567 comes back as 1.23457e+06 and the last digit
    // is lost. Whole numbers from the integer overloads are exact.
    EXPECT_EQ(PF::tostring(1234567.0f), "1.23457e+06");
    EXPECT_EQ(PF::tostring(0.00001f), "1e-05");
}

// A locale that writes 2.5 as "2,5" and groups digits by three, which would turn 1234567 into
// "1,234,567". Either comma would break values that are split at commas.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(PFTagText, FloatsUseADotWhateverTheProcessLocale) {
    // The new locale owns the facet and deletes it, so there is no delete here. Setting the global
    // locale returns the one before, which is put back below because the setting holds for the
    // whole process.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(PF::tostring(2.5f), "2.5");
    EXPECT_EQ(PF::tostring(1234567), "1234567");
    std::locale::global(previous);
}

TEST(PFTagText, KeyFollowsTheReadingRule) {
    struct Case {
        std::string text;
        std::string key;
        std::string value;
    };
    // The first record with a tag wins, and a tag without its second copy gives an empty value.
    // Tags match by case. Spaces, line breaks and other records inside the value are kept as they
    // are.
    const Case cases[] = {
        {PF::create_key("a", 1) + PF::create_key("b", 2), "a", "1"},
        {PF::create_key("a", 1) + PF::create_key("b", 2), "b", "2"},
        {PF::create_key("a", 1) + PF::create_key("b", 2), "c", ""},
        {"[a]1[a][a]2[a]", "a", "1"},
        {"[a]1", "a", ""},
        {"[a] 1\n[a]", "a", " 1\n"},
        {"[a][a]", "a", ""},
        {"junk[k]v[k]more junk", "k", "v"},
        {"[A]1[A]", "a", ""},
        {"[a][b]x[b][a]", "a", "[b]x[b]"},
        {"[a]1[a]", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PF::key(c.text, c.key), c.value) << c.text << " / " << c.key;
    }
    // The same text gives " 1\n" through PF::key; key_format also removes the space and the line
    // break.
    EXPECT_EQ(PF::key_format("[a] 1\n[a]", "a"), "1");
}

TEST(PFTagText, DecimalsReadTheLeadingNumberAndClampAtTheEnds) {
    struct Case {
        std::string text;
        std::int64_t value;
    };
    // Reading stops at the first character that is no digit, so "12abc" is 12, and text without a
    // leading number is 0. Values too large for 64 bits stop at the nearest limit and do not wrap
    // round.
    const Case cases[] = {
        {"42", 42},
        {" -7\r\n", -7},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"99999999999999999999", INT64_MAX},
        {"-99999999999999999999", INT64_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PF::decimal(c.text), c.value) << c.text;
    }
    EXPECT_EQ(PF::key_decimal(PF::create_key("n", 5) + PF::create_key("m", "x"), "n"), 5);
    // A missing record reads as 0, so a caller cannot tell it from a stored 0.
    EXPECT_EQ(PF::key_decimal(PF::create_key("m", "x"), "n"), 0);
}

TEST(PFTagText, SavedTextsLeaveOutWhatWouldNotReadBack) {
    struct Case {
        std::string text;
        std::string value;
    };
    // Square brackets are what makes a tag, so they are dropped: x[c]5[c]y becomes xc5cy, and the
    // real record [c]7[c] is then the first one found for c. The text with a NUL is given its
    // length of 12, since a plain literal would end at the NUL.
    const Case cases[] = {
        {"[r]role1,role2[r]", "role1,role2"},
        {std::string("[r]ro\0le1[r]", 12), "role1"},
        // Another record's tag inside the value would be found before that record.
        {"[r]x[c]5[c]y[r][c]7[c]", "xc5cy"},
        // What the removal leaves is cleaned as PF::key_format cleans.
        {"[r][\nrole1\n[\n[r]", "role1"},
        {"[c]5[c]", ""},
    };
    for (const Case& c : cases) {
        const std::string value = PF::key_saved_text(c.text, "r");
        EXPECT_EQ(value, c.value) << c.text;
        // A value that has been cleaned once must survive being written and read again without
        // further change, even with another record after it.
        EXPECT_EQ(PF::key_saved_text(PF::create_key("r", value) + PF::create_key("c", 9), "r"), value) << c.text;
    }
}

TEST(PFText, FormatStringCleansHandLaidValues) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Spaces, tabs and carriage returns go wherever they stand, runs of line breaks shrink to one,
    // and breaks at both ends are removed: "\n 1, 2\r\n\n3 " becomes "1,2\n3".
    const Case cases[] = {
        {"\n 1, 2\r\n\n3 ", "1,2\n3"},
        {"\t1\t", "1"},
        {"\n\n\n", ""},
        {"\n", ""},
        {"a\n\n\n\nb\n", "a\nb"},
        {" \r\n 7 \r\n \r\n", "7"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.in;
        PF::format_string(text);
        EXPECT_EQ(text, c.out) << '"' << c.in << '"';
    }
}

TEST(PFText, ReplaceAllDoesNotSearchReplacementsAgain) {
    std::string text = "aaa";
    // The replacement contains the pattern. Searching it again would never end; going on behind it
    // turns three letters into six.
    PF::replaceall(text, "a", "aa");
    EXPECT_EQ(text, "aaaaaa");
    text = "a--b--c";
    PF::replaceall(text, "--", "");
    EXPECT_EQ(text, "abc");
    text = "abc";
    // An empty pattern matches everywhere, so it is treated as nothing to replace.
    PF::replaceall(text, "", "x");
    EXPECT_EQ(text, "abc");
}

TEST(PFText, SpiltKeepsEmptyPieces) {
    struct Case {
        std::string text;
        std::string separator;
        Strings pieces;
    };
    // A text with n separators gives n + 1 pieces, so "a,b," has an empty third piece and an empty
    // text has one empty piece. With an empty separator the text falls into single characters, and
    // an empty text into none.
    const Case cases[] = {
        {"1,2,,3", ",", {"1", "2", "", "3"}},
        {"a,b,", ",", {"a", "b", ""}},
        {",a", ",", {"", "a"}},
        {"", ",", {""}},
        {"abc", ",", {"abc"}},
        {"abc", "", {"a", "b", "c"}},
        {"", "", {}},
        {"x+:::::+y", "+:::::+", {"x", "y"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PF::spilt(c.text, c.separator), c.pieces) << c.text;
    }
}

TEST(PFSaveFiles, RoundTripAndMissingFiles) {
    TempWritablePath dir;
    EXPECT_EQ(PF::read_string("never_written"), "");
    // An empty save creates the file, yet reads the same as a missing one; the file's existence is
    // the sole difference.
    PF::write_string("empty", "");
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "empty"));
    EXPECT_EQ(PF::read_string("empty"), "");

    const std::string content = PF::create_key("coins", 120) + PF::create_key("name", "a b\nc");
    PF::write_string("items", content);
    EXPECT_EQ(PF::read_string("items"), content);
    // Shorter than what was there before: nothing of the longer content may remain behind it.
    PF::write_string("items", "short");
    EXPECT_EQ(PF::read_string("items"), "short");
    // Nothing but the files themselves is left in the folder.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"empty", "items"}));
}

TEST(PFSaveFiles, WritesStopAtTheFirstNulByte) {
    TempWritablePath dir;
    // The length is given so that the string really holds five bytes; the file ends up with the
    // two before the NUL.
    PF::write_string("nul", std::string("ab\0cd", 5));
    EXPECT_EQ(PF::read_string("nul"), "ab");
}

TEST(PFSaveFiles, SecondFormJoinsDirectoryAndName) {
    TempWritablePath dir;
    PF::write_string(dir.path() + "", "one", "1");
    // The directory may come with or without its final slash, and both forms must lead to the same
    // folder.
    std::string without_slash = dir.path();
    without_slash.pop_back();
    PF::write_string(without_slash, "two", "2");
    PF::write_string("", "three", "3");
    EXPECT_EQ(PF::read_string("one"), "1");
    EXPECT_EQ(PF::read_string("two"), "2");
    // An empty directory must not turn into the current one; the relative path here would find
    // such a file.
    EXPECT_FALSE(std::filesystem::exists("three"));
}

TEST(PFSaveFiles, FailedReplacementKeepsTheOldContent) {
    TempWritablePath dir;
    PF::write_string("items", "[coins]500[coins]");
    {
        // Four bytes are too few for the 15 of the new text, so the write fails. The limit ends
        // with the block, before the file is read back.
        const FullDisk full(4);
        PF::write_string("items", "[coins]0[coins]");
    }
    EXPECT_EQ(PF::read_string("items"), "[coins]500[coins]");
    // The failed attempt must clear away its temporary file: the one entry left is "items".
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(PFSaveFiles, EveryWriteUsesATemporaryFileOfItsOwn) {
    TempWritablePath dir;
    // What another writer has under the name "items.tmp", a file or a folder, is not touched.
    std::ofstream(dir.path() + "items.tmp") << "another writer's half";
    // A folder under this name cannot be opened for writing, so a writer that used the fixed name
    // "coins.tmp" would fail.
    std::filesystem::create_directory(dir.path() + "coins.tmp");
    PF::write_string("items", "[coins]500[coins]");
    PF::write_string("coins", "500");
    EXPECT_EQ(PF::read_string("items"), "[coins]500[coins]");
    EXPECT_EQ(PF::read_string("coins"), "500");
    EXPECT_EQ(PF::read_string("items.tmp"), "another writer's half");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "coins.tmp"));
}

TEST(PFSaveFiles, TwoProcessesSavingOneFileNeverShowAReaderAnEmptyOrMixedFile) {
    TempWritablePath dir;
    // The two texts differ in length and in letter, so a cut-off or mixed file equals neither of
    // them.
    const std::string first(200, 'a');
    const std::string second(300, 'b');
    // Written before the writers start, so that the reader finds a file from its first read on.
    PF::write_string("items", first);
    // Fixed before the fork, so the children and the reader stop at the same moment.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    std::vector<pid_t> writers;
    for (const std::string* text : {&first, &second}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            while (std::chrono::steady_clock::now() < until) {
                PF::write_string("items", *text);
            }
            // Leaves at once: a normal return would run the rest of the tests in the child and
            // destroy its copy of dir.
            _exit(0);
        }
        writers.push_back(pid);
    }
    int reads = 0;
    int bad_reads = 0;
    while (std::chrono::steady_clock::now() < until) {
        const std::string seen = PF::read_string("items");
        ++reads;
        // Counted and not asserted, so the loop reaches its end and the children below are waited
        // for.
        bad_reads += seen == first || seen == second ? 0 : 1;
    }
    for (const pid_t pid : writers) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A writer that crashed would have made the reads look good, so a normal end with status 0
        // is required.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_GT(reads, 0);
    EXPECT_EQ(bad_reads, 0) << "of " << reads << " reads";
}

TEST(PFSaveFiles, ADirectoryWhereASaveFileShouldBeReadsEmpty) {
    TempWritablePath dir;
    std::filesystem::create_directory(dir.path() + "items");
    // Opening a directory for reading can succeed on Linux, so the read itself has to handle the
    // failure and give an empty text.
    EXPECT_EQ(PF::read_string("items"), "");
}

TEST(PFSaveFiles, SavesAreReadBackWithARelativeWritablePath) {
    TempWritablePath dir;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    std::filesystem::create_directory("relative_saves");
    // Set while the current directory is dir, so the relative name stands for a folder inside it.
    engine::FileUtils::instance().setWritablePath("relative_saves");
    PF::write_string("items", "[coins]5[coins]");
    const std::string read_back = PF::read_string("items");
    // Goes back before the second read, which now runs from another directory and must still find
    // the same file.
    std::filesystem::current_path(previous);
    // Moving away does not move the save folder.
    const std::string read_elsewhere = PF::read_string("items");
    engine::FileUtils::instance().setWritablePath(dir.path());

    EXPECT_EQ(read_back, "[coins]5[coins]");
    EXPECT_EQ(read_elsewhere, "[coins]5[coins]");
    // The writable path is dir again, and the file is found under relative_saves there: that is
    // where the save went.
    EXPECT_EQ(PF::read_string("relative_saves/items"), "[coins]5[coins]");
}

TEST(PFSaveFiles, AFolderThatCannotBeSavedIntoIsReportedOnceUntilSavingWorksAgain) {
    TempWritablePath dir;
    // Counts the error lines about lost progress; other log lines do not matter here.
    auto reports = [](const engine::LogCapture& log) {
        return std::count_if(log.lines().begin(), log.lines().end(), [](const engine::LogLine& line) {
            return line.priority == engine::LogPriority::Error &&
                   line.text.find("progress cannot be saved") != std::string::npos;
        });
    };
    const std::string file_as_folder = dir.path() + "not_a_folder";
    std::ofstream(file_as_folder) << "x";

    {
        SCOPED_TRACE("the save folder is a file");
        engine::LogCapture log;
        // A file stands where the folder should be, so nothing can be created beneath it and the
        // next three writes fail.
        engine::FileUtils::instance().setWritablePath(file_as_folder);
        PF::write_string("items", "[coins]1[coins]");
        PF::write_string("items", "[coins]2[coins]");
        PF::write_string("progress", "1,true,0,0,0,false");
        // Three failures, two file names, one report: the silence holds for saving as a whole and
        // not per file.
        EXPECT_EQ(reports(log), 1);
        EXPECT_TRUE(log.contains(file_as_folder + "/items"));
        engine::FileUtils::instance().setWritablePath(dir.path());
        // A write that works allows the next failure to be reported, which is why the count goes
        // to 2 further down and not before.
        PF::write_string("items", "[coins]3[coins]");
        EXPECT_EQ(reports(log), 1);
        engine::FileUtils::instance().setWritablePath(file_as_folder);
        PF::write_string("items", "[coins]4[coins]");
        EXPECT_EQ(reports(log), 2);
        engine::FileUtils::instance().setWritablePath(dir.path());
    }
    {
        SCOPED_TRACE("the disk is full");
        engine::LogCapture log;
        // The block above ended with a failure already reported. This successful write is needed
        // so that the full disk is reported anew, and it also stores the 5 checked below.
        PF::write_string("lives", "5");
        {
            // With a limit of 0 not a single byte can be written to a file.
            const FullDisk full(0);
            PF::write_string("items", "[coins]5[coins]");
            PF::write_string("lives", "4");
        }
        EXPECT_EQ(reports(log), 1);
        // The last save that worked, made in the block above, is still there.
        EXPECT_EQ(PF::read_string("items"), "[coins]3[coins]");
        EXPECT_EQ(PF::read_string("lives"), "5");
    }
}

TEST(PFSaveFiles, AFileKeptAsideMovesToItsBadNameAndIsReported) {
    TempWritablePath dir;
    PF::write_string("progress", "junk");
    // An older file under the .bad name is in the way on purpose: the new one replaces it, so one
    // bad copy is kept.
    PF::write_string("progress.bad", "older junk");
    engine::LogCapture log;
    EXPECT_TRUE(PF::keep_aside("progress"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "progress"));
    EXPECT_EQ(PF::read_string("progress.bad"), "junk");
    EXPECT_TRUE(log.contains(dir.path() + "progress.bad"));
    // With no file to move the answer is false.
    EXPECT_FALSE(PF::keep_aside("never_written"));
}

TEST(PFSaveFiles, MissingDirectoryWritesNothing) {
    TempWritablePath dir;
    PF::write_string(dir.path() + "absent/", "file", "x");
    // The folder is not created on the way; the write is simply dropped.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "absent"));
}

}  // namespace
