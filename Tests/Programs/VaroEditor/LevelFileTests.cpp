// The level file as the user left it: what the commands say about a path they cannot read, the
// encodings, the mode, owner and links a save keeps, locks between commands, and the size limit.
#include "ChildRun.h"
#include "EditorRun.h"
#include "TemporaryFolder.h"
#include "TextChecks.h"

#include "Levels/LevelFile.h"
#include "Levels/LevelSession.h"
#include "TerminalText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	using VaroTest::Contains;

	const std::string Level = "Level.t3d";

	// A spawner with a label in Chinese (a string the engine exports as UTF-16), line ends of the
	// engine's editor.
	const std::string ChineseLevel = "Begin Map\r\n   Begin Level\r\n      Begin Actor Class=/Script/VaroSystem.SquareSpawn Name=Squad\r\n"
									 "         ActorLabel=\"方阵一号\"\r\n      End Actor\r\n   End Level\r\nBegin Surface\r\nEnd Surface\r\nEnd Map\r\n";

	std::string ToUtf16(const std::string& Utf8, bool bLittleEndian)
	{
		std::string Bytes = bLittleEndian ? "\xFF\xFE" : "\xFE\xFF";
		for (size_t Index = 0; Index < Utf8.size();)
		{
			// The fixtures hold characters of the basic plane only: one or three bytes each.
			const unsigned char Lead = static_cast<unsigned char>(Utf8[Index]);
			unsigned Unit = Lead;
			if (Lead >= 0xE0)
			{
				Unit = ((Lead & 0x0F) << 12) | ((static_cast<unsigned char>(Utf8[Index + 1]) & 0x3F) << 6)
					| (static_cast<unsigned char>(Utf8[Index + 2]) & 0x3F);
				Index += 3;
			}
			else
			{
				Index += 1;
			}
			const char Low = char(Unit & 0xFF);
			const char High = char(Unit >> 8);
			Bytes += bLittleEndian ? Low : High;
			Bytes += bLittleEndian ? High : Low;
		}
		return Bytes;
	}

	mode_t ModeOf(const std::string& Path)
	{
		struct stat Info;
		return ::stat(Path.c_str(), &Info) == 0 ? (Info.st_mode & 07777) : 0;
	}

	uid_t OwnerOf(const std::string& Path)
	{
		struct stat Info;
		return ::stat(Path.c_str(), &Info) == 0 ? Info.st_uid : uid_t(-1);
	}

	// Every line of Text that holds Part, in order.
	std::vector<std::string> LinesWith(const std::string& Text, const std::string& Part)
	{
		std::vector<std::string> Lines;
		size_t Start = 0;
		while (Start < Text.size())
		{
			size_t End = Text.find('\n', Start);
			End = End == std::string::npos ? Text.size() : End;
			const std::string Line = Text.substr(Start, End - Start);
			if (Contains(Line, Part))
			{
				Lines.push_back(Line);
			}
			Start = End + 1;
		}
		return Lines;
	}

	// Holds the lock of a level the way another varo-editor would.
	class FForeignLock
	{
	public:
		FForeignLock(const std::string& LevelPath, const char* Pid)
			: Path(FLevelFileLock::GetLockPath(LevelPath))
		{
			Fd = ::open(Path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
			EXPECT_EQ(::flock(Fd, LOCK_EX | LOCK_NB), 0);
			EXPECT_GT(::write(Fd, Pid, std::strlen(Pid)), 0);
		}
		~FForeignLock() { Release(); }
		void Release()
		{
			if (Fd >= 0)
			{
				::unlink(Path.c_str());
				::close(Fd);
				Fd = -1;
			}
		}

	private:
		std::string Path;
		int Fd = -1;
	};
} // namespace

class VaroEditorLevelFilesTest : public FInTemporaryFolder
{
protected:
	// A run that fails with every one of Parts in its message and the level as it was.
	void ExpectRefusal(const FEditorRun& Result, const std::string& Before, const std::vector<std::string>& Parts)
	{
		EXPECT_EQ(Result.ExitCode, Exit_Failure) << Result.Err;
		for (const std::string& Part : Parts)
		{
			EXPECT_TRUE(Contains(Result.Err, Part)) << "missing: " << Part << "\n" << Result.Err;
		}
		EXPECT_EQ(ReadBytes(Level), Before);
	}

	void TearDown() override
	{
		SetMaxLevelBytesForTesting(0);
		FLevelSession::SetBeforeSaveForTesting(nullptr);
		FInTemporaryFolder::TearDown();
	}

	// Only the level is left in the folder: no lock file, no temporary file.
	void ExpectOnlyTheLevel()
	{
		for (const auto& Entry : std::filesystem::directory_iterator(Folder))
		{
			EXPECT_EQ(Entry.path().filename().string(), Level) << "left behind";
		}
	}
};

TEST_F(VaroEditorLevelFilesTest, PathsThatAreNoLevelFileSayWhy)
{
	ASSERT_EQ(::mkfifo("Pipe.t3d", 0644), 0);
	std::filesystem::create_directories("Folder.t3d");
	struct FCase
	{
		std::string Path;
		std::string Reason;
	};
	const FCase Cases[] = {
		{"Missing.t3d", "cannot read the level Missing.t3d: No such file or directory"},
		{"Folder.t3d", "cannot read the level Folder.t3d: Is a directory"},
		// Opened for reading, a FIFO would wait for a writer forever.
		{"Pipe.t3d", "cannot read the level Pipe.t3d: it is a FIFO (named pipe), not a file"},
		{"/dev/null", "cannot read the level /dev/null: it is a character device, not a file"},
		{"Missing/Level.t3d", "No such file or directory"},
		{std::string("Le\0vel.t3d", 10), "the level path 'Le\\x00vel.t3d' holds a NUL byte"},
	};
	for (const FCase& Case : Cases)
	{
		for (const char* Command : {"show", "place"})
		{
			SCOPED_TRACE(Case.Path + " " + Command);
			const FEditorRun Run = RunEditor(std::string(Command) == "show" ? std::vector<std::string>{"show", Case.Path}
																			 : std::vector<std::string>{"place", Case.Path, "SquareSpawn"});
			EXPECT_EQ(Run.ExitCode, Exit_Failure);
			EXPECT_TRUE(Contains(Run.Err, Case.Reason)) << Run.Err;
			EXPECT_FALSE(Contains(Run.Err, ":0:0:")) << Run.Err;
		}
	}
	EXPECT_FALSE(std::filesystem::exists("Missing")); // nothing made on the way
	EXPECT_FALSE(std::filesystem::exists("/dev/.null.lock"));
	for (const auto& Entry : std::filesystem::directory_iterator(Folder))
	{
		const std::string Name = Entry.path().filename().string();
		EXPECT_TRUE(Name == "Pipe.t3d" || Name == "Folder.t3d") << Name;
	}

	// Nor is a level saved over what is no file.
	const FEditorRun New = RunEditor({"new", "Pipe.t3d", "--force"});
	EXPECT_EQ(New.ExitCode, Exit_Failure);
	EXPECT_TRUE(Contains(New.Err, "cannot save the level Pipe.t3d: it is a FIFO (named pipe), not a file")) << New.Err;
}

TEST_F(VaroEditorLevelFilesTest, FoundTextIsCutAndControlBytesEscaped)
{
	// A megabyte line where the level should start: quoted, not echoed.
	WriteBytes(Level, std::string(1 << 20, 'x') + "\nEnd Map\n");
	const FEditorRun Long = RunEditor({"show", Level});
	EXPECT_EQ(Long.ExitCode, Exit_Failure);
	EXPECT_TRUE(Contains(Long.Err, "expected 'Begin Map', found 'xxxxxxxx")) << Long.Err.substr(0, 300);
	EXPECT_LT(Long.Err.size(), 400u);

	// Escape sequences in a kept line and in an unknown class: warnings and show print them escaped.
	WriteBytes(Level, "Begin Map\n   Begin Level\n      Begin Actor Class=/Script/VaroSystem.SquareSpawn Name=S\n"
					  "         Future\x1b]0;owned\x07=1\n"
					  "         PreviewType=E_\x1b[2J" + std::string(1 << 20, 'y') + "\n"
					  "      End Actor\n      Begin Actor Class=/Script/Other.\x1b[31mRed Name=R\n      End Actor\n"
					  "   End Level\nBegin Surface\nEnd Surface\nEnd Map\n");
	const FEditorRun Show = ExpectSuccess({"show", Level});
	for (const std::string& Printed : {Show.Out, Show.Err})
	{
		EXPECT_FALSE(Contains(Printed, "\x1b")) << Printed;
		EXPECT_FALSE(Contains(Printed, "\x07")) << Printed;
	}
	EXPECT_TRUE(Contains(Show.Out, "  Future\\x1b]0;owned\\x07=1\n")) << Show.Out;
	EXPECT_TRUE(Contains(Show.Err, "/Script/Other.\\x1b[31mRed")) << Show.Err;
	EXPECT_TRUE(Contains(Show.Err, "invalid value of 'E_\\x1b[2Jyyyy")) << Show.Err.substr(0, 400);
	for (const std::string& Line : LinesWith(Show.Err, "warning:"))
	{
		EXPECT_LT(Line.size(), 400u) << Line.substr(0, 400);
	}

	// Warnings in the order of their lines, although the reader meets the unknown class (line 6)
	// before the property lines of the actor above it.
	const std::vector<std::string> Warnings = LinesWith(Show.Err, "warning:");
	ASSERT_EQ(Warnings.size(), 3u) << Show.Err;
	EXPECT_EQ(Warnings[0].rfind("Level.t3d:4:", 0), 0u) << Show.Err;
	EXPECT_EQ(Warnings[1].rfind("Level.t3d:5:", 0), 0u) << Show.Err;
	EXPECT_EQ(Warnings[2].rfind("Level.t3d:7:", 0), 0u) << Show.Err;
}

TEST(VaroEditorTerminalTextTest, WhatCouldSteerATerminalIsEscaped)
{
	const struct
	{
		std::string In;
		std::string Out;
	} Cases[] = {
		{"plain 方阵 text", "plain 方阵 text"},
		{"\x1b[31mred\x07", "\\x1b[31mred\\x07"},
		{"tab\tcr\rdel\x7f", "tab\\x09cr\\x0ddel\\x7f"},
		{"csi \xc2\x9b" "2J", "csi \\x9b2J"},                // a C1 control, as UTF-8
		{"raw \x9b and \xff\xfe", "raw \\x9b and \\xff\\xfe"}, // bytes that are no UTF-8
		{"cut \xe6\x96", "cut \\xe6\\x96"},                   // a character cut short
		{"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(EscapeForTerminal(Case.In), Case.Out);
	}
	EXPECT_EQ(EscapeLinesForTerminal("a\x1b\nb\n"), "a\\x1b\nb\n");
	// Long runs are looked at several bytes at a time: a byte is escaped wherever it falls among
	// them, and the printable ends (space, '~') are not.
	const struct
	{
		std::string Byte;
		std::string Escaped;
	} Bytes[] = {{"\x1f", "\\x1f"}, {"\x7f", "\\x7f"}, {"\x80", "\\x80"}, {"\xc2\x9b", "\\x9b"}, {" ~", " ~"}};
	for (const auto& Each : Bytes)
	{
		for (size_t At = 0; At < 17; ++At)
		{
			const std::string Before(At, 'a');
			const std::string After(17 - At, 'z');
			EXPECT_EQ(EscapeForTerminal(Before + Each.Byte + After), Before + Each.Escaped + After) << At;
		}
	}

	// Long runs are cut between characters, keeping both ends; short words and the message's
	// end stay.
	const std::string Long = "found '" + std::string(300, 'x') + "方" + std::string(300, 'y') + "' at the end";
	const std::string Cut = CutForMessage(Long);
	EXPECT_LT(Cut.size(), 200u);
	EXPECT_EQ(Cut.rfind("found 'xxxx", 0), 0u);
	EXPECT_NE(Cut.find("yyyy' at the end"), std::string::npos);
	EXPECT_NE(Cut.find(" bytes cut) ... "), std::string::npos);
	EXPECT_EQ(EscapeForTerminal(Cut), Cut); // no character split
	EXPECT_EQ(CutForMessage("short words stay as they are"), "short words stay as they are");
}

TEST_F(VaroEditorLevelFilesTest, JsonIsValidUtf8WhateverTheFileHolds)
{
	WriteBytes(Level, "Begin Map\n   Begin Level\n      Begin Actor Class=/Script/VaroSystem.SquareSpawn Name=S\n"
					  "         ActorLabel=\"caf\xe9\"\n         Unknown\xff=\"\xc0\xaf\"\n"
					  "      End Actor\n   End Level\nBegin Surface\nEnd Surface\nEnd Map\n");
	const FEditorRun Json = ExpectSuccess({"show", Level, "--json"});
	EXPECT_TRUE(Contains(Json.Out, "\"ActorLabel=\\\"caf\xEF\xBF\xBD\\\"\"")) << Json.Out;
	EXPECT_TRUE(Contains(Json.Out, "\"Unknown\xEF\xBF\xBD=\\\"\xEF\xBF\xBD\xEF\xBF\xBD\\\"\"")) << Json.Out; // one per byte
	for (const char Byte : Json.Out)
	{
		const unsigned char Value = static_cast<unsigned char>(Byte);
		EXPECT_TRUE(Value != 0xff && Value != 0xe9 && Value != 0xc0) << "a raw byte in the JSON";
	}
	EXPECT_EQ(LinesWith(Json.Err, "not valid UTF-8").size(), 1u) << Json.Err;
	EXPECT_TRUE(LinesWith(ExpectSuccess({"show", Level, "S"}).Err, "not valid UTF-8").empty()); // text shows them escaped
}

TEST_F(VaroEditorLevelFilesTest, EachEncodingIsReadAndSavedAsItWas)
{
	struct FCase
	{
		const char* Name;
		std::string Bytes;
		std::string Mark; // what the saved file starts with
	};
	const FCase Cases[] = {
		{"UTF-8", ChineseLevel, "Begin Map"},
		{"UTF-8 with BOM", "\xEF\xBB\xBF" + ChineseLevel, "\xEF\xBB\xBF" "Begin Map"},
		{"UTF-16LE", ToUtf16(ChineseLevel, true), std::string("\xFF\xFE" "B\0e\0", 6)},
		{"UTF-16BE", ToUtf16(ChineseLevel, false), std::string("\xFE\xFF\0B\0e", 6)},
	};
	// Each saves the same text as the UTF-8 level (the first case), in its own encoding.
	std::string SavedAsUtf8;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		WriteBytes(Level, Case.Bytes);
		EXPECT_TRUE(Contains(ExpectSuccess({"show", Level}).Out, "  ActorLabel=\"方阵一号\"\n"));
		ExpectSuccess({"set", Level, "Squad", "Square.SquareX=4"});
		const std::string Saved = ReadBytes(Level);
		EXPECT_EQ(Saved.substr(0, Case.Mark.size()), Case.Mark);
		if (SavedAsUtf8.empty())
		{
			SavedAsUtf8 = Saved;
			EXPECT_TRUE(Contains(Saved, "ActorLabel=\"方阵一号\"\r\n")) << Saved;
			EXPECT_TRUE(Contains(Saved, "Square=(SquareX=4)\r\n")) << Saved;
		}
		const std::string Expected = Case.Mark[0] == '\xFF' ? ToUtf16(SavedAsUtf8, true)
			: Case.Mark[0] == '\xFE'                         ? ToUtf16(SavedAsUtf8, false)
			: Case.Mark[0] == '\xEF'                         ? "\xEF\xBB\xBF" + SavedAsUtf8
															 : SavedAsUtf8;
		EXPECT_EQ(Saved, Expected);
		EXPECT_TRUE(Contains(ExpectSuccess({"show", Level, "Squad"}).Out, "  ActorLabel=\"方阵一号\"\n"));
	}

	// A new level is UTF-8; an odd count of bytes after FF FE is not UTF-16.
	ExpectSuccess({"new", Level, "--force"});
	ExpectSuccess({"place", Level, "SquareSpawn", "--name", "S"});
	EXPECT_EQ(ReadBytes(Level).rfind("Begin Map", 0), 0u);
	WriteBytes(Level, "\xFF\xFE" "B");
	const FEditorRun Odd = RunEditor({"show", Level});
	EXPECT_EQ(Odd.ExitCode, Exit_Failure);
	EXPECT_TRUE(Contains(Odd.Err, "found '\\xff\\xfeB'")) << Odd.Err;
	// A UTF-16 level that lost its last byte is told why it was not read as UTF-16, in either order
	// of bytes.
	for (const bool bLittleEndian : {true, false})
	{
		SCOPED_TRACE(bLittleEndian);
		const std::string Whole = ToUtf16(ChineseLevel, bLittleEndian);
		WriteBytes(Level, Whole.substr(0, Whole.size() - 1));
		const FEditorRun Cut = RunEditor({"show", Level});
		EXPECT_EQ(Cut.ExitCode, Exit_Failure);
		EXPECT_TRUE(Contains(Cut.Err,
			"Level.t3d starts with a UTF-16 byte-order mark but holds an odd number of bytes ("
				+ std::to_string(Whole.size() - 1) + "), so it was not read as UTF-16 (was it cut short?)"))
			<< Cut.Err;
	}
}

TEST_F(VaroEditorLevelFilesTest, CommandsTakeTurnsOnALevel)
{
	ExpectSuccess({"new", Level});
	const std::string Before = ReadBytes(Level);
	{
		FForeignLock Other(Level, "4242\n");
		for (const char* Wait : {"0", "0.2"})
		{
			SCOPED_TRACE(Wait);
			ExpectRefusal(RunEditor({"place", Level, "SquareSpawn", "--wait", Wait}), Before,
				{"varo-editor place: Level.t3d is being edited by another varo-editor (pid 4242)"});
		}
		// Reading takes no lock.
		ExpectSuccess({"show", Level});

		// A command that waits long enough gets its turn when the other one is done.
		std::thread Releaser([&Other] {
			std::this_thread::sleep_for(std::chrono::milliseconds(200));
			Other.Release();
		});
		ExpectSuccess({"place", Level, "SquareSpawn", "--name", "Patient", "--wait", "30"});
		Releaser.join();
	}
	EXPECT_TRUE(Contains(ReadBytes(Level), "Name=Patient"));
	ExpectOnlyTheLevel();

	// Twenty at once lose nothing: each reads what the one before it saved.
	std::vector<std::unique_ptr<FChildRun>> Children;
	for (int Index = 0; Index < 20; ++Index)
	{
		Children.push_back(std::make_unique<FChildRun>(
			std::vector<std::string>{"place", Level, "SquareSpawn", "--name", "Racer" + std::to_string(Index), "--wait", "60"}));
	}
	for (const std::unique_ptr<FChildRun>& Child : Children)
	{
		const FEditorRun Run = Child->Finish();
		EXPECT_EQ(Run.ExitCode, Exit_Success) << Run.Err;
	}
	EXPECT_TRUE(Contains(ExpectSuccess({"show", Level}).Out, "Level.t3d: 21 actors\n"));
	ExpectOnlyTheLevel();

	for (const char* Wait : {"-1", "soon", "", "nan"})
	{
		const FEditorRun Run = RunEditor({"place", Level, "SquareSpawn", "--wait", Wait});
		EXPECT_EQ(Run.ExitCode, Exit_Usage) << Wait;
		EXPECT_TRUE(Contains(Run.Err, "--wait expects a number of seconds")) << Run.Err;
	}
}

TEST_F(VaroEditorLevelFilesTest, AFileChangedSinceItWasReadIsNotOverwritten)
{
	ExpectSuccess({"new", Level});
	ExpectSuccess({"place", Level, "SquareSpawn", "--name", "S"});
	// Another program, which takes no lock, saves the level while the command edits it.
	const std::string Theirs = ReadBytes(Level) + "\n";
	FLevelSession::SetBeforeSaveForTesting([&Theirs] { WriteBytes(Level, Theirs); });
	ExpectRefusal(RunEditor({"set", Level, "S", "Square.SquareX=3"}), Theirs,
		{"Level.t3d changed on disk since this command read it", "nothing saved"});
	FLevelSession::SetBeforeSaveForTesting(nullptr);
	ExpectSuccess({"set", Level, "S", "Square.SquareX=3"});
}

TEST_F(VaroEditorLevelFilesTest, LevelsOverTwoGibibytesAreRefused)
{
	// Sparse: the size is there, the bytes are not; the command must not read them.
	{
		std::ofstream(Level, std::ios::binary) << "Begin Map\n";
	}
	std::filesystem::resize_file(Level, 3ull << 30);
	for (const char* Command : {"show", "place"})
	{
		const FEditorRun Run = RunEditor(std::string(Command) == "show" ? std::vector<std::string>{"show", Level}
																		 : std::vector<std::string>{"place", Level, "SquareSpawn"});
		EXPECT_EQ(Run.ExitCode, Exit_Failure);
		EXPECT_TRUE(Contains(Run.Err, "Level.t3d is too large (3221225472 bytes; at most 2 GiB)")) << Run.Err;
	}
	EXPECT_EQ(std::filesystem::file_size(Level), 3ull << 30);

	// A save that would pass the limit (lowered here) writes nothing, and says how large the level
	// would have been: as large as the same save makes it without the limit. In UTF-8 the writer
	// stops, in UTF-16 the text fits and its file does not.
	for (const std::string& Start : {std::string("Begin Map\r\n   Begin Level\r\n   End Level\r\nEnd Map\r\n"), ToUtf16(ChineseLevel, true)})
	{
		WriteBytes(Level, Start);
		ExpectSuccess({"place", Level, "SquareSpawn", "--name", "S"});
		const std::string Before = ReadBytes(Level);
		SetMaxLevelBytesForTesting(int64(Before.size()) + 10);
		const FEditorRun Refused = RunEditor({"place", Level, "SquareSpawn", "--name", "Extra"});
		SetMaxLevelBytesForTesting(0);
		ExpectOnlyTheLevel();
		ExpectRefusal(Refused, Before, {});
		ExpectSuccess({"place", Level, "SquareSpawn", "--name", "Extra"});
		const std::string Size = std::to_string(std::filesystem::file_size(Level));
		EXPECT_TRUE(Contains(Refused.Err, "varo-editor place: Level.t3d is too large (" + Size + " bytes; at most 2 GiB); nothing saved"))
			<< Refused.Err;
	}

	// UTF-16 that fits, text that does not: a Chinese character takes two bytes there, three in memory.
	std::string Label;
	for (int Index = 0; Index < 1000; ++Index)
	{
		Label += "方";
	}
	std::string Large = ChineseLevel;
	Large.replace(Large.find("方阵一号"), std::string("方阵一号").size(), Label);
	const std::string LargeWide = ToUtf16(Large, true);
	WriteBytes(Level, LargeWide);
	SetMaxLevelBytesForTesting(int64(LargeWide.size()));
	ExpectRefusal(RunEditor({"show", Level}), LargeWide,
		{"Level.t3d is too large (" + std::to_string(Large.size()) + " bytes as text; at most 2 GiB)"});
}

TEST_F(VaroEditorLevelFilesTest, DemoOutLeavesAnExistingFileAlone)
{
	WriteBytes(Level, "mine");
	ExpectRefusal(RunEditor({"demo", "--out", Level}), "mine", {"Level.t3d exists; use --force to replace it"});
	ExpectSuccess({"demo", "--out", Level, "--force"});
	EXPECT_TRUE(Contains(ExpectSuccess({"show", Level}).Out, "Level.t3d: 1 actor\n"));
}

TEST_F(VaroEditorLevelFilesTest, ASuccessfulSaveRemovesWhatKilledSavesLeft)
{
	ExpectSuccess({"new", Level});
	// A save that was killed: its process is gone. One still running, and another level's, stay.
	const pid_t Gone = ::fork();
	if (Gone == 0)
	{
		::_exit(0);
	}
	::waitpid(Gone, nullptr, 0);
	const std::string Stale = ".Level.t3d.tmp" + std::to_string(Gone) + "_0";
	const std::string Running = ".Level.t3d.tmp1_3";
	const std::string Other = ".Other.t3d.tmp" + std::to_string(Gone) + "_0";
	for (const std::string& Name : {Stale, Running, Other})
	{
		WriteBytes(Name, "half a level");
	}
	ExpectSuccess({"place", Level, "SquareSpawn"});
	EXPECT_FALSE(std::filesystem::exists(Stale));
	EXPECT_TRUE(std::filesystem::exists(Running));
	EXPECT_TRUE(std::filesystem::exists(Other));
}

// Run as a user without root's privilege, so that permissions mean what they say.
TEST_F(VaroEditorLevelFilesTest, SavesKeepModeOwnerAndLinksAndRespectReadOnlyFiles)
{
	FTestUser User;
	if (!FTestUser::Find(User))
	{
		GTEST_SKIP() << "running as root and there is no user 'nobody' to run the permission cases as";
	}
	ASSERT_EQ(::chown(Folder.c_str(), User.Uid, User.Gid), 0);
	auto Run = [&User](const std::vector<std::string>& Args) { return RunEditorAs(User, Args); };
	auto Own = [&User](const std::string& Path) { ASSERT_EQ(::chown(Path.c_str(), User.Uid, User.Gid), 0); };

	ASSERT_EQ(Run({"new", Level}).ExitCode, Exit_Success);
	EXPECT_EQ(OwnerOf(Level), User.Uid);
	if (::geteuid() == 0)
	{
		// Root saving the user's file leaves it the user's.
		ExpectSuccess({"place", Level, "SquareSpawn", "--name", "ByRoot"});
		EXPECT_EQ(OwnerOf(Level), User.Uid);
	}

	// A private level stays private.
	ASSERT_EQ(::chmod(Level.c_str(), 0600), 0);
	EXPECT_EQ(Run({"place", Level, "SquareSpawn", "--name", "A"}).ExitCode, Exit_Success);
	EXPECT_EQ(ModeOf(Level), 0600u);

	// Read-only: refused, unless forced; forced, it stays read-only.
	ASSERT_EQ(::chmod(Level.c_str(), 0444), 0);
	ExpectRefusal(Run({"place", Level, "SquareSpawn", "--name", "B"}), ReadBytes(Level),
		{"Level.t3d is read-only; nothing saved (--force saves it all the same)"});
	EXPECT_EQ(Run({"place", Level, "SquareSpawn", "--name", "B", "--force"}).ExitCode, Exit_Success);
	EXPECT_EQ(ModeOf(Level), 0444u);
	EXPECT_TRUE(Contains(ReadBytes(Level), "Name=B"));

	// Another user's file (root's, when root can give it away) this user may not write is
	// read-only to it too.
	ASSERT_EQ(::chmod(Level.c_str(), 0644), 0);
	if (::geteuid() == 0)
	{
		ASSERT_EQ(::chown(Level.c_str(), 0, 0), 0);
		ExpectRefusal(Run({"place", Level, "SquareSpawn", "--name", "C"}), ReadBytes(Level), {"Level.t3d is read-only"});
	}

	// Unreadable: the system's reason.
	Own(Level);
	ASSERT_EQ(::chmod(Level.c_str(), 0), 0);
	ExpectRefusal(Run({"show", Level}), ReadBytes(Level), {"cannot read the level Level.t3d: Permission denied"});
	ASSERT_EQ(::chmod(Level.c_str(), 0640), 0);

	// Through a link to another folder: the file there gets the edit, the link stays a link, and
	// the temporary file was beside the target (nothing left in either folder).
	std::filesystem::create_directories("Real");
	Own("Real");
	std::filesystem::rename(Level, "Real/Target.t3d");
	std::filesystem::create_directories("Links");
	Own("Links");
	std::filesystem::create_symlink("../Real/Target.t3d", "Links/Level.t3d");
	const FEditorRun Linked = Run({"place", "Links/Level.t3d", "SquareSpawn", "--name", "ThroughTheLink"});
	EXPECT_EQ(Linked.ExitCode, Exit_Success) << Linked.Err;
	EXPECT_TRUE(std::filesystem::is_symlink("Links/Level.t3d"));
	EXPECT_TRUE(Contains(ReadBytes("Real/Target.t3d"), "Name=ThroughTheLink"));
	EXPECT_EQ(ModeOf("Real/Target.t3d"), 0640u);
	for (const char* Where : {"Real", "Links"})
	{
		for (const auto& Entry : std::filesystem::directory_iterator(Where))
		{
			const std::string Name = Entry.path().filename().string();
			EXPECT_TRUE(Name == "Target.t3d" || Name == "Level.t3d") << Where << "/" << Name;
		}
	}
}
