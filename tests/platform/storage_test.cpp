/*
 * Checks that structs with a Describe function turn into XML text and back, and that text kept
 * under a key survives restarts, damage, full disks and killed writers. The first tests work on
 * strings and touch no files. The StoredTest cases put a file, pipe, link or folder where the key
 * leads, go through Stored or Store, and then look at the outcome, the warnings and what is left
 * on disk. Failures are remembered for the length of a run, so where a Restart stands decides what
 * a case proves. The last test changes environment variables and puts them back.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <limits>
#include <map>
#include <thread>

#include "platform/storage/files.h"
#include "platform/storage/store.h"
#include "platform/storage/stored_document.h"
#include "support/engine_test.h"
#include "support/strict_xml.h"
#include "support/xml_floods.h"

namespace Varnel {
namespace {

VARNEL_ENUM(Metal, tin, gold);

// A member that holds nothing is left out of the text: a default Trophy has no metal, an empty
// name and no position, and is written as a bare trophy tag. The optional keeps an unset metal
// apart from tin, the first enumerator.
struct Trophy {
    static void Describe(Document<Trophy>& doc) {
        doc.Attribute("metal", &Trophy::metal).Attribute("name", &Trophy::name).Element("at", &Trophy::at);
    }
    bool operator==(const Trophy&) const = default;

    std::optional<Metal> metal;
    std::string name;
    std::optional<Vec2> at;
};

// A list takes one element per entry, directly under the root with nothing around them, so the
// notes a and b give two note elements in a row. The order in Describe is the order in the text.
struct Shelf {
    static void Describe(Document<Shelf>& doc) {
        doc.Root("shelf")
            .Attribute("tilt", &Shelf::tilt)
            .Element("trophy", &Shelf::trophies)
            .Element("note", &Shelf::notes)
            .Element("isFull", &Shelf::isFull);
    }
    bool operator==(const Shelf&) const = default;

    // The first test fills the members by position, so their order matters. 0.7 has no exact
    // float, and the test expects the short text 0.7 rather than the digits of the nearest float.
    float tilt = 0.7f;
    std::vector<Trophy> trophies;
    std::vector<std::string> notes;
    bool isFull = false;
};

/// The document from its root on, without the white space between its tags.
std::string Compact(const std::string& xml) {
    std::string compact;
    // Whatever stands before the root tag is cut off. If the tag is absent, find gives npos and
    // substr throws std::out_of_range, which fails the test.
    for (std::string_view line : Split(std::string_view(xml).substr(xml.find("<shelf")), "\n")) compact += line;
    // Just the first blank before a closing slash is removed, which is enough for a sample with a
    // single empty element.
    if (const size_t blank = compact.find(" />"); blank != compact.npos) compact.erase(blank, 1);
    return compact;
}

TEST(Document, WritesTheDescribedShapeAndReadsItBack) {
    const Shelf shelf{0.7f, {{Metal::gold, "Żółw & <co>", Vec2(1.5f, -2)}, {}}, {"a", "b"}, true};
    const std::string text = WriteDocument(shelf);
    // The whole text has to match. The .* leaves open how the angle brackets in the name are
    // written; the comparison below proves that they come back.
    EXPECT_THAT(Compact(text), testing::MatchesRegex(R"(<shelf tilt="0.7"><trophy metal="gold" name="Żółw &amp; .*">)"
                                                     "<at><x>1.5</x><y>-2</y></at></trophy><trophy/>"
                                                     "<note>a</note><note>b</note><isFull>true</isFull></shelf>"));
    EXPECT_EQ(ReadDocument<Shelf>(text), shelf);
}

TEST(Document, WritesOnlyWhatXmlCanHold) {
    // Control characters, U+FFFE, an overlong slash, a surrogate and a stray byte go; DEL, Polish and an emoji stay.
    const std::string given =
        "a\x01"
        "b\x1F\tc\x7F\x0B\xEF\xBF\xBE\xC0\xAF\xED\xA0\x80\xFF\xC5\xBC\xF0\x9F\x98\x80\xE2\x82";
    // The cut-off sequence E2 82 at the end goes too. The literal above is split after \x01
    // because a hex escape takes in the hex digits that follow it, so \x01b would be one
    // character.
    const std::string kept = "ab\tc\x7F\xC5\xBC\xF0\x9F\x98\x80";
    // The same bytes go into an attribute and into an element, so the tab and the dropped bytes
    // are checked in both places.
    const Shelf shelf{.trophies = {{.name = given}}, .notes = {given}};
    const std::string text = WriteDocument(shelf);
    EXPECT_TRUE(IsStrictXml(text));
    const Shelf read = ReadDocument<Shelf>(text);
    EXPECT_EQ(read.trophies.at(0).name, kept);
    EXPECT_EQ(read.notes.at(0), kept);
    // EscapeXml drops the forbidden bytes by itself, besides escaping the brackets, so its result
    // needs no filter afterwards.
    EXPECT_EQ(EscapeXml("<" + given + ">"), "&lt;" + kept + "&gt;");
}

TEST(Document, IsLenientAboutNamesAndStrictAboutValues) {
    // The byte order mark, the unknown attributes and the unknown element are skipped, and members
    // that the text doesn't mention keep their defaults, tilt 0.7 among them.
    EXPECT_EQ(ReadDocument<Shelf>("\xEF\xBB\xBF<shelf xmlns:a='b' odd='1'><odd/></shelf>"), Shelf{});
    EXPECT_TRUE(ReadDocument<Shelf>("<shelf><isFull> 1 </isFull></shelf>").isFull);
    // In turn: a root name in the wrong case, a root that is not closed, a decimal comma, and a
    // metal that the enumeration lacks.
    for (const char* text : {"<Shelf/>", "<shelf>", "<shelf tilt='0,7'/>", "<shelf><trophy metal='lead'/></shelf>"}) {
        EXPECT_THROW(ReadDocument<Shelf>(text), DataError) << text;
    }
}

TEST(Document, IsReadInTimeInProportionToItsSizeWhateverItsShape) {
    // All of them are read in about a second, two under the sanitizers. A reader that is slower than linear on any of
    // them takes minutes, and is stopped here by the processor time that the test has used, which does not grow with
    // what else the machine runs.
    const itimerval limit{.it_interval = {}, .it_value = {.tv_sec = 60, .tv_usec = 0}};
    // When the time runs out, SIGPROF arrives, and its default action ends the whole process
    // rather than failing one expectation.
    setitimer(ITIMER_PROF, &limit, nullptr);
    for (const XmlFlood& flood : XmlFloods("shelf", "trophy", size_t{3} << 20)) {
        std::string failure;
        try {
            // The result is dropped, as what counts is whether the read throws and with which
            // message. An exception of another type is not caught below and fails the test.
            ReadDocument<Shelf>(flood.text);
        } catch (const DataError& error) {
            failure = error.what();
        }
        // A flood with no failure text has to be read without an error; for the others the error
        // message has to contain the given text.
        if (flood.failure.empty()) {
            EXPECT_EQ(failure, "") << flood.shape;
        } else {
            EXPECT_THAT(failure, testing::HasSubstr(flood.failure)) << flood.shape;
        }
    }
    const itimerval none{};
    // A zero value disarms the timer. Left running, it would go on counting and could end a later
    // test in the same process.
    setitimer(ITIMER_PROF, &none, nullptr);
}

// Ties a key to the file behind it and collects the warnings logged during a test. Tests damage or
// replace the file directly and then use the key, so both have to name the same document.
class StoredTest : public EngineTest {
protected:
    static constexpr std::string_view KEY = "/Data/shelf.xml";

    // The right-hand side has no leading slash, unlike the key: joining an absolute path would
    // throw the user folder away.
    const std::filesystem::path file = userFolder / "Data/shelf.xml";
    int warnings = 0;
    std::vector<std::string> warningTexts;
    // Declared after the counter and the list it writes to, so both exist before the listener can
    // be called and outlive it.
    const Log::Listener counter{[this](Log::Level level, std::string_view text) {
        if (level != Log::Level::warning) return;
        ++warnings;
        warningTexts.emplace_back(text);
    }};
};

TEST_F(StoredTest, SaveSurvivesARestartAndIsNeverReplacedByOneThatWouldNotLoad) {
    EXPECT_EQ(Stored::Load<Shelf>(KEY).outcome, Stored::Outcome::missing);
    Shelf shelf;
    shelf.tilt = 3;
    EXPECT_TRUE(Stored::Save(KEY, shelf));
    // A tilt that is not a number is refused at the save, and the file with tilt 3 stays as it
    // was, which the load after the restart shows.
    shelf.tilt = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Stored::Save(KEY, shelf));
    EXPECT_EQ(TakeErrors().size(), 1u);

    Restart();
    EXPECT_EQ(Stored::Load<Shelf>(KEY).record.value().tilt, 3);
    // One entry means that the document is alone in its folder, with no draft left by the refused
    // save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(StoredTest, UnreadableTextIsCopiedAsideBeforeItCanBeOverwritten) {
    WriteFileAtomically(file, "<shelf");
    EXPECT_EQ(Stored::Load<Shelf>(KEY).outcome, Stored::Outcome::unreadable);
    // This save may go ahead because the load has already put the damaged text aside. Without a
    // copy it is refused, as a later test shows.
    EXPECT_TRUE(Stored::Save(KEY, Shelf{}));
    EXPECT_EQ(ReadWholeFile(file.string() + ".unreadable"), "<shelf");
    EXPECT_EQ(warnings, 1);
}

TEST_F(StoredTest, EveryUnreadableTextIsKeptUnderANameOfItsOwnAndTheFirstAndNewestStay) {
    // The restart comes after the write, so the load is the first in its run to meet the damaged
    // text.
    const auto damage = [&](const std::string& text) {
        WriteFileAtomically(file, text);
        Restart();
        EXPECT_EQ(Stored::Load<Shelf>(KEY).outcome, Stored::Outcome::unreadable);
    };
    // Gathers the files beside the document by name. The map sorts them, so the order expected
    // below doesn't depend on the order in which the folder is listed.
    const auto copies = [&] {
        std::map<std::string, std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            if (entry.path() != file) kept[entry.path().filename().string()] = ReadWholeFile(entry.path());
        }
        return kept;
    };
    // The third call repeats the second text and uses up no number: a copy with the same content
    // exists already. That is why text 3 gets number 3 below, and text 9 number 9.
    damage("<shelf 1");
    damage("<shelf 2");
    damage("<shelf 2");
    EXPECT_THAT(copies(), testing::ElementsAre(testing::Pair("shelf.xml.unreadable", "<shelf 1"),
                                               testing::Pair("shelf.xml.unreadable.2", "<shelf 2")));
    // Five copies stay at most: the first, under the plain name, and the four newest. After text 9
    // the numbers 2 to 5 are gone and 6 to 9 remain.
    for (int text = 3; text <= 9; ++text) damage(fmt::format("<shelf {}", text));
    EXPECT_THAT(copies(), testing::ElementsAre(testing::Pair("shelf.xml.unreadable", "<shelf 1"),
                                               testing::Pair("shelf.xml.unreadable.6", "<shelf 6"),
                                               testing::Pair("shelf.xml.unreadable.7", "<shelf 7"),
                                               testing::Pair("shelf.xml.unreadable.8", "<shelf 8"),
                                               testing::Pair("shelf.xml.unreadable.9", "<shelf 9")));
}

TEST_F(StoredTest, AnUnreadableTextIsToldOnceInARunHoweverOftenAndWhereverItIsRead) {
    // Two ways to the same file: one parses inside Load, the other in a callback that throws
    // DataError under another source name. Both have to count as the same damage.
    const std::function<Stored::Outcome()> readers[] = {
        [] { return Stored::Load<Shelf>(KEY).outcome; },
        [] { return Stored::LoadText(KEY, [](std::string_view text) { ReadDocument<Shelf>(text, "elsewhere"); }); },
    };
    const auto read = [&](int times) {
        // Alternates between the readers, so three reads go Load, LoadText, Load.
        for (int time = 0; time < times; ++time) EXPECT_EQ(readers[time % 2](), Stored::Outcome::unreadable);
    };
    WriteFileAtomically(file, "<shelf 1");
    read(3);
    EXPECT_THAT(warningTexts, testing::ElementsAre(testing::HasSubstr(R"(copied to "/Data/shelf.xml.unreadable")")));
    // Damaged anew in the same run, it is copied anew, and told.
    WriteFileAtomically(file, "<shelf 2");
    read(2);
    EXPECT_THAT(warningTexts,
                testing::ElementsAre(testing::_, testing::HasSubstr(R"(copied to "/Data/shelf.xml.unreadable.2")")));
    // A new run tells of the damage again, which makes the third warning, but finds the text of
    // the second copy unchanged and makes no new one. The three files are the document and its two
    // copies.
    Restart();
    read(2);
    EXPECT_EQ(warnings, 3);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 3);
}

TEST_F(StoredTest, ACopyPlacedByHandUnderAnyNumberIsFollowedAndNoNumberIsReused) {
    // The placed numbers lie just below the largest signed 32-bit value and beyond what 64 bits
    // can hold. Counting has to carry on correctly from both, so 99999999999999999999 is followed
    // by a one and twenty zeros.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"2147483646", {"2147483647", "2147483648", "2147483649", "2147483650", "2147483651"}},
        {"99999999999999999999",
         {"100000000000000000000", "100000000000000000001", "100000000000000000002", "100000000000000000003",
          "100000000000000000004"}},
    };
    for (const auto& [placed, numbers] : cases) {
        SCOPED_TRACE(placed);
        // Clears the copies of the previous case. WriteFileAtomically creates the folder again.
        std::filesystem::remove_all(file.parent_path());
        WriteFileAtomically(file.string() + ".unreadable." + placed, "by hand");
        std::map<std::string, std::string> newest;
        for (size_t text = 0; text < numbers.size(); ++text) {
            WriteFileAtomically(file, fmt::format("<shelf {}", text));
            Restart();
            warningTexts.clear();
            EXPECT_EQ(Stored::Load<Shelf>(KEY).outcome, Stored::Outcome::unreadable);
            const std::string copy = "shelf.xml.unreadable." + numbers[text];
            EXPECT_THAT(warningTexts, testing::ElementsAre(testing::HasSubstr("copied to \"/Data/" + copy + "\"")));
            // No copy has the plain name here, so just the four newest numbered ones stay. Of six
            // files, the one placed by hand and the one of text 0 have to be gone, and texts 1 to
            // 4 remain.
            if (text > 0) newest[copy] = fmt::format("<shelf {}", text);
        }
        std::map<std::string, std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            if (entry.path() != file) copies[entry.path().filename().string()] = ReadWholeFile(entry.path());
        }
        EXPECT_EQ(copies, newest);
    }
}

TEST_F(StoredTest, ControlCharactersOfAStoredValueReachTheLogWrittenOut) {
    // A title for the terminal's window and a cleared screen, as character references.
    WriteFileAtomically(file, "<shelf tilt='&#x1B;]0;T&#x7;&#x1B;[2J'/>");
    testing::internal::CaptureStderr();
    // The reader turns the references into real control characters before it finds that the value
    // is no number, so the message would carry them to the terminal if the log didn't write them
    // out.
    Stored::Load<Shelf>(KEY);
    // C2 9B is the control character U+009B in UTF-8 and is written as one code point, while FF,
    // C0 and AF are no valid UTF-8 and are written byte by byte. The tab and the letters pass
    // unchanged.
    Log::Warning("{}", "a\x1B[2Jb\x07\r\n\x7F\xC2\x9B\xFF\xC0\xAF\tżółw 😀");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_THAT(written, testing::HasSubstr(R"("\x1B]0;T\x07\x1B[2J" is not a number)"));
    EXPECT_THAT(written, testing::HasSubstr(R"(a\x1B[2Jb\x07\r\n\x7F\u009B\xFF\xC0\xAF)"
                                            "\tżółw 😀\n"));
    // The control characters left in the output are as many as its line ends, so there are no
    // others but tabs. The test for c >= 0 keeps the bytes of UTF-8 letters out where char is
    // signed.
    EXPECT_EQ(std::ranges::count_if(written, [](char c) { return (c >= 0 && c < 0x20 && c != '\t') || c == 0x7F; }),
              std::ranges::count(written, '\n'));
    // Listeners get the text written out as well, not just the error stream.
    EXPECT_THAT(warningTexts, testing::ElementsAre(testing::HasSubstr(R"("\x1B]0;T\x07\x1B[2J")"), testing::_));
}

TEST_F(StoredTest, UnreadableTextThatCannotBeCopiedStays) {
    WriteFileAtomically(file, "<shelf");
    // A folder under the name of the copy makes the copying fail.
    std::filesystem::create_directory(file.string() + ".unreadable");
    Stored::Load<Shelf>(KEY);
    EXPECT_THAT(warningTexts, testing::Each(testing::Not(testing::HasSubstr("is copied to"))));
    // With no copy made, a save would destroy the sole version of the text, so it is refused.
    EXPECT_FALSE(Stored::Save(KEY, Shelf{}));
    EXPECT_EQ(ReadWholeFile(file), "<shelf");
}

TEST_F(StoredTest, FailedReadRefusesWritesForThisRunOnly) {
    // A folder in place of the file can't be read as one, which gives failed rather than missing
    // or unreadable.
    create_directories(file);
    EXPECT_EQ(Stored::Load<Shelf>(KEY).outcome, Stored::Outcome::failed);
    remove(file);
    // The obstacle is gone by now, yet the save is still refused: the run remembers that it could
    // not see what was stored. The restart lifts this.
    EXPECT_FALSE(Stored::Save(KEY, Shelf{}));
    Restart();
    EXPECT_TRUE(Stored::Save(KEY, Shelf{}));
}

TEST_F(StoredTest, WhatIsNoDocumentFileFailsAtOnceAndIsLoggedOnceWithItsPath) {
    // A read that waited or went on for ever would end the test here.
    alarm(30);
    // Opening a pipe that has no writer would block, the device would supply bytes without end,
    // and the last file is one byte over the limit.
    const std::pair<std::string_view, std::function<void()>> cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0666), 0); }},
        {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a file too large", [&] { WriteFileAtomically(file, std::string(Store::MAX_FILE_BYTES + 1, ' ')); }},
    };
    for (const auto& [kind, make] : cases) {
        SCOPED_TRACE(kind);
        std::filesystem::create_directories(file.parent_path());
        make();
        Restart();
        warningTexts.clear();
        // Both attempts have to fail, but just the first may log.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_EQ(Stored::Load<Shelf>(KEY).outcome, Stored::Outcome::failed);
        }
        EXPECT_THAT(warningTexts, testing::ElementsAre(testing::HasSubstr(file.string())));
        EXPECT_FALSE(Stored::Save(KEY, Shelf{}));
        // Removes the link itself and not the device it points to.
        std::filesystem::remove(file);
    }
    alarm(0);
    // A link to a document reads as the document.
    WriteFileAtomically(userFolder / "shelf.xml", "<shelf tilt='2'/>");
    // There is no Restart after the last failure, so this also shows that a failed read bars saves
    // but not another read.
    std::filesystem::create_symlink(userFolder / "shelf.xml", file);
    EXPECT_EQ(Stored::Load<Shelf>(KEY).record.value().tilt, 2);
}

TEST_F(StoredTest, ASaveWritesANewDraftWhateverHoldsItsNameAlready) {
    // An earlier process of the same number may have left anything under the name of this one's draft.
    const std::filesystem::path draft = fmt::format("{}.{}.tmp", file.string(), getpid());
    const std::filesystem::path elsewhere = userFolder / "elsewhere.txt";
    // A save that waited for a reader would end the test here.
    alarm(30);
    // The last member is what the file elsewhere has to hold after the save, or nullopt if it must
    // not exist.
    const struct {
        std::string_view kind;
        std::function<void()> make;
        std::optional<std::string> elsewhereAfter;
    } cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0666), 0); }, std::nullopt},
        {"a link to nothing yet", [&] { std::filesystem::create_symlink(elsewhere, draft); }, std::nullopt},
        {"a link to a file",
         [&] {
             WriteFileAtomically(elsewhere, "kept");
             std::filesystem::create_symlink(elsewhere, draft);
         },
         "kept"},
    };
    for (const auto& [kind, make, elsewhereAfter] : cases) {
        SCOPED_TRACE(kind);
        std::filesystem::create_directories(file.parent_path());
        make();
        EXPECT_TRUE(Stored::SaveText(KEY, "<shelf/>"));
        // symlink_status looks at the entry itself. A draft written through the link would fill
        // the file elsewhere, and renaming it would put a link in the document's place.
        EXPECT_TRUE(is_regular_file(symlink_status(file)));
        EXPECT_EQ(ReadWholeFile(file), "<shelf/>");
        // Asked this way, a link that leads nowhere counts as existing too; plain exists would
        // miss it.
        EXPECT_FALSE(exists(symlink_status(draft)));
        EXPECT_EQ(exists(elsewhere) ? std::optional(ReadWholeFile(elsewhere)) : std::nullopt, elsewhereAfter);
        std::filesystem::remove(elsewhere);
    }
    alarm(0);
}

TEST_F(StoredTest, ASaveThroughALinkToAFileWritesThatFileAndKeepsTheLink) {
    // As people keep documents in a folder of their own. A link to anything else is replaced, as it always was.
    const std::filesystem::path own = userFolder / "own/shelf.xml";
    const std::filesystem::path steps = userFolder / "steps";
    // isSaved tells whether the save succeeds, isLinkKept whether the key's path is still a link
    // afterwards. In the one case where the save fails, the old text and the link both stay.
    const struct {
        std::string_view kind;
        std::function<void()> make;
        bool isSaved;
        bool isLinkKept;
    } cases[] = {
        {"a link", [&] { std::filesystem::create_symlink(own, file); }, true, true},
        {"a relative link", [&] { std::filesystem::create_symlink("../own/shelf.xml", file); }, true, true},
        {"a chain of links, each relative to its own folder",
         [&] {
             // The second link's target is relative to the steps folder and the first one's to
             // Data, so resolving both from the same folder would go wrong if the folders were at
             // different depths.
             std::filesystem::create_directories(steps);
             std::filesystem::create_symlink("../own/shelf.xml", steps / "shelf.xml");
             std::filesystem::create_symlink("../steps/shelf.xml", file);
         },
         true, true},
        // As root a read-only folder still takes files, so the draft's name is taken instead: its creation fails alike.
        {"a link into a folder that refuses new files",
         [&] {
             // The blocked name stands beside the link's target, as that is where the draft of
             // such a save is written.
             std::filesystem::create_directory(fmt::format("{}.{}.tmp", own.string(), getpid()));
             std::filesystem::create_symlink(own, file);
         },
         false, true},
        {"a link to nothing",
         [&] {
             std::filesystem::remove(own);
             std::filesystem::create_symlink(own, file);
         },
         true, false},
        {"a link to a named pipe",
         [&] {
             std::filesystem::remove(own);
             ASSERT_EQ(mkfifo(own.c_str(), 0666), 0);
             std::filesystem::create_symlink(own, file);
         },
         true, false},
    };
    for (const auto& [kind, make, isSaved, isLinkKept] : cases) {
        SCOPED_TRACE(kind);
        // Removes what the previous case left, including the folder that blocks the draft; folders
        // that don't exist are no error.
        for (const auto& folder : {file.parent_path(), own.parent_path(), steps}) std::filesystem::remove_all(folder);
        std::filesystem::create_directories(file.parent_path());
        WriteFileAtomically(own, "<shelf tilt='1'/>");
        make();
        // read_symlink throws on a path that is no link. The target is noted here to show later
        // that the link was not rewritten.
        const std::filesystem::path link = isLinkKept ? std::filesystem::read_symlink(file) : "";

        EXPECT_EQ(Stored::Save(KEY, Shelf{.tilt = 2}), isSaved);
        EXPECT_EQ(is_symlink(symlink_status(file)), isLinkKept);
        if (isLinkKept) {
            std::error_code noLink;
            // The form with an error code turns a link that was replaced into a failed comparison
            // instead of an exception.
            EXPECT_EQ(std::filesystem::read_symlink(file, noLink), link);
            EXPECT_EQ(ReadDocument<Shelf>(ReadWholeFile(own)).tilt, isSaved ? 2 : 1);
        }
        EXPECT_EQ(Stored::Load<Shelf>(KEY).record.value().tilt, isSaved ? 2 : 1);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(userFolder)) {
            // The folder that stands in for a draft also ends in .tmp, so the check is limited to
            // regular files.
            EXPECT_FALSE(entry.is_regular_file() && entry.path().extension() == ".tmp") << entry.path();
        }
    }
}

TEST_F(StoredTest, FailedWritesAreAllReportedAndLoggedOnce) {
    // With a file called Data in the way, the folder for the document can't be made and the three
    // saves fail for the same reason, which is logged once.
    WriteFileAtomically(file.parent_path(), "a file where the folder should be");
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_FALSE(Stored::SaveText(KEY, "text"));
    EXPECT_EQ(warnings, 1);
}

TEST_F(StoredTest, ADiskThatFillsUpMidwayKeepsTheOldSave) {
    EXPECT_TRUE(Stored::SaveText(KEY, "old"));
    // A limit on the size of files stops a write partway, as a full disk does.
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers the soft limit alone. A process without privileges can't raise its hard limit again,
    // so the old value could not be restored.
    const rlimit small{.rlim_cur = 4096, .rlim_max = limit.rlim_max};
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that the
    // save can handle.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // 65536 bytes against a limit of 4096, so the write stops partway.
    const bool saved = Stored::SaveText(KEY, std::string(1 << 16, 'n'));
    // The limit holds for whatever file the process writes, so it is lifted before the
    // expectations can report anything.
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(ReadWholeFile(file), "old");
    // The half-written draft has been removed and the document is alone again.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(StoredTest, AFolderThatRefusesNewFilesKeepsTheOldSave) {
    Shelf shelf;
    shelf.tilt = 3;
    EXPECT_TRUE(Stored::Save(KEY, shelf));
    // As root a read-only folder still takes files, so the draft's name is taken instead: its creation fails alike.
    std::filesystem::create_directory(fmt::format("{}.{}.tmp", file.string(), getpid()));
    shelf.tilt = 4;
    EXPECT_FALSE(Stored::Save(KEY, shelf));
    EXPECT_EQ(warnings, 1);
    Restart();
    EXPECT_EQ(Stored::Load<Shelf>(KEY).record.value().tilt, 3);
}

TEST_F(StoredTest, ADocumentsFirstUseRemovesOnlyItsOwnDraftsOfRunsThatHaveEnded) {
    // A process number above the largest the system hands out is never running; the first process always is.
    const std::vector<std::pair<std::string, bool>> files = {{"Data/shelf.xml.2147483647.tmp", false},
                                                             {"Data/shelf.xml.1.tmp", true},
                                                             {"Data/shelf.xml", true},
                                                             {"Data/notes.tmp", true},
                                                             {"Data/x.2147483647.tmp", true},
                                                             {"Data/deep/shelf.xml.2147483647.tmp", true},
                                                             {"shelf.xml.2147483647.tmp", true},
                                                             {"Data/map.xml.2147483647.tmp", true},
                                                             {"Data/shelf.xml.12a.tmp", true},
                                                             {"Data/.2147483647.tmp", true},
                                                             {"Data/shelf.xml.2147483647.tmp.old", true},
                                                             {"Data/shelf.xml.99999999999999.tmp", true},
                                                             {"Data/shelf.xml.-5.tmp", true}};
    // A draft is the document's name, a process number and .tmp, in the document's own folder. The
    // flag says whether a file has to stay: names with 12a, -5 or a number too large for a process
    // do, and so do the drafts of other documents and folders.
    for (const auto& [name, kept] : files) WriteFileAtomically(userFolder / name, "text");
    // The clean-up belongs to the first use in a run, so the load has to follow a restart.
    Restart();
    Stored::Load<Shelf>(KEY);
    for (const auto& [name, kept] : files) EXPECT_EQ(exists(userFolder / name), kept) << name;
}

TEST_F(StoredTest, ALinkedDocumentsFirstUseRemovesTheDraftsOfEndedRunsBesideItsFileAndBesideTheLink) {
    // The drafts of saves through the link are named after its file; one beside the link is from before it was made.
    const std::vector<std::pair<std::string, bool>> files = {{"own/kept.xml", true},
                                                             {"own/kept.xml.2147483647.tmp", false},
                                                             {"Data/shelf.xml.2147483647.tmp", false},
                                                             {"own/kept.xml.1.tmp", true},
                                                             {"own/shelf.xml.2147483647.tmp", true},
                                                             {"own/kept.xml.bak", true},
                                                             {"own/notes.2147483647.tmp", true}};
    for (const auto& [name, kept] : files) WriteFileAtomically(userFolder / name, "<shelf/>");
    // The link's name and its target's name differ, so own/shelf.xml with a dead process number is
    // not a draft of this document and stays.
    std::filesystem::create_symlink("../own/kept.xml", file);
    Restart();
    Stored::Load<Shelf>(KEY);
    for (const auto& [name, kept] : files) EXPECT_EQ(exists(userFolder / name), kept) << name;
    EXPECT_TRUE(is_symlink(symlink_status(file)));
}

TEST_F(StoredTest, ASaveKilledAtAnyMomentLeavesTheOldTextOrTheNew) {
    // A megabyte each, so that a write takes long enough to be interrupted, and of one letter
    // each, so that a mixture of the two would match neither.
    const std::array<std::string, 2> texts = {std::string(1 << 20, 'a'), std::string(1 << 20, 'b')};
    for (int round = 0; round < 12; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child doesn't leave this loop and so doesn't run the rest of the test; it ends
            // when it is killed.
            for (int save = 0;; ++save) WriteFileAtomically(file, texts[save % 2]);
        }
        // Spreads the kills between 500 and 4499 microseconds: round 5 waits 500 + 3655, while
        // round 6 wraps round to 500 + 386.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + round * 731 % 4000));
        kill(writer, SIGKILL);
        // Until it is waited for, a killed child keeps its process number, and its draft could
        // pass for that of a running process.
        waitpid(writer, nullptr, 0);
        // The kill may come before the first write is complete, in which case there is no file
        // yet.
        if (exists(file)) {
            EXPECT_THAT(ReadWholeFile(file), testing::AnyOfArray(texts)) << round;
        }
    }
    Restart();
    // As the first use after the restart, this save also clears the drafts that the killed writers
    // left.
    Stored::SaveText(KEY, "c");
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        EXPECT_EQ(entry.path(), file);
    }
}

TEST_F(StoredTest, NoKeyLeavesTheUserFolder) {
    // Among the keys are a path that climbs out after a valid folder, one with blanks around the
    // dots, and one that names no file. They are refused for writing and for reading alike.
    for (const char* key : {"../out", "/Data/../../out", "/Data/ .. /x", "/", ""}) {
        EXPECT_FALSE(Store::Current().Write(key, "text")) << key;
        EXPECT_EQ(Store::Current().Read(key), std::nullopt) << key;
    }
}

TEST(UserFolder, IsInTheDataFolderThatAnAbsoluteXdgDataHomeNamesAndOtherwiseInTheHomeFolder) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / fmt::format("home.{}", getpid());
    const std::string elsewhere = (home / "data").string();
    const auto previous = [](const char* name) {
        return std::getenv(name) ? std::optional(std::getenv(name)) : std::nullopt;
    };
    // Turns the pointers from getenv into strings of their own, as the setenv calls below may
    // change what they point to.
    const std::optional<std::string> dataHomeBefore = previous("XDG_DATA_HOME"), homeBefore = previous("HOME");
    setenv("HOME", home.c_str(), 1);
    // A null pointer stands for a variable that is not set. The relative paths rel and ./data are
    // ignored, and the folder falls back to the one under the home folder.
    const std::pair<const char*, std::filesystem::path> cases[] = {
        {nullptr, home / ".local/share/Varnel"},   {"", home / ".local/share/Varnel"},
        {"rel", home / ".local/share/Varnel"},     {"./data", home / ".local/share/Varnel"},
        {elsewhere.c_str(), home / "data/Varnel"},
    };
    // Joining an empty name adds a closing slash where there is none, and parent_path then takes
    // it off, so both spellings of the folder compare equal.
    for (const auto& [dataHome, folder] : cases) {
        if (dataHome) {
            setenv("XDG_DATA_HOME", dataHome, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        // The folder may carry a closing slash.
        EXPECT_EQ((EngineOptions::ForThisSystem().userFolder / "").parent_path(), folder)
            << (dataHome ? dataHome : "unset");
    }
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        // A variable that was not set before is removed again rather than left empty.
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    restore("XDG_DATA_HOME", dataHomeBefore);
    restore("HOME", homeBefore);
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace Varnel
