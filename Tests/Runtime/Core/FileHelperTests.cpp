/*
 * Tests saving and loading of whole files against a real folder on disk: encodings, replacement of
 * old content, symbolic links, file modes, and the reasons given on failure. The fixture makes a
 * temporary folder, turns names into paths inside it and reads raw bytes back independently of
 * FFileHelper. Several tests count folder entries, because saving goes through a temporary file
 * that must be gone whether or not the save worked. The permission test forks a child so that a
 * change of user does not affect the test process.
 */
#include "CoreMinimal.h"
#include "CoreTestPrinters.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
	// Each test works in a fresh folder of its own, removed afterwards.
	class FileHelperTest : public ::testing::Test
	{
	protected:
		// Returns a string by value. Writing *PathOf(...) inside a call is fine because the
		// temporary lives until the full expression ends, but the pointer must not be stored.
		FString PathOf(const char* Name) const { return FString((Folder / Name).string().c_str()); }
		std::string ReadBytes(const char* Name) const { return VaroTest::ReadBytes(Folder / Name); }
		int32 CountEntries() const { return Temporary.CountEntries(); }

		// Must stay above Folder, which is initialized from it; members are built in declaration
		// order.
		VaroTest::FTemporaryFolder Temporary{"CoreFileHelperTests"};
		const std::filesystem::path Folder = Temporary.Get();
	};
} // namespace

TEST_F(FileHelperTest, SaveAndLoadRoundTripUtf8)
{
	const FString Text(TEXT("Begin Map\n  Name=方块\nEnd Map\n"));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *PathOf("Level.t3d")));
	EXPECT_EQ(ReadBytes("Level.t3d"), std::string(*Text)); // UTF-8, no BOM
	EXPECT_EQ(CountEntries(), 1);                            // no temporary left behind

	FString Loaded;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *PathOf("Level.t3d")));
	EXPECT_TRUE(Loaded.Equals(Text));

	TArray<FString> Lines;
	ASSERT_TRUE(FFileHelper::LoadFileToStringArray(Lines, *PathOf("Level.t3d")));
	// The newline after "End Map" ends the third line and does not start an empty fourth one.
	EXPECT_EQ(Lines, (TArray<FString>{TEXT("Begin Map"), TEXT("  Name=方块"), TEXT("End Map")}));
}

TEST_F(FileHelperTest, SavingReplacesTheOldContentAndCreatesFolders)
{
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("first version, longer"), *PathOf("File.txt")));
	// Shorter than the first text on purpose: if the old content were overwritten without being
	// cut off, its tail would show up in the bytes.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("second"), *PathOf("File.txt")));
	EXPECT_EQ(ReadBytes("File.txt"), "second");

	ASSERT_TRUE(FFileHelper::SaveStringArrayToFile({TEXT("a"), TEXT("b")}, *PathOf("New/Deeper/Lines.txt")));
	EXPECT_EQ(ReadBytes("New/Deeper/Lines.txt"), "a\nb\n");
}

TEST_F(FileHelperTest, EncodingsAreReadBack)
{
	const FString Text(TEXT("Tag=中"));
	struct FCase
	{
		const char* Name;
		FFileHelper::EEncodingOptions Encoding;
		// The bytes the file must begin with: the byte order mark, or for the case without one the
		// first letter of the text itself.
		std::string Prefix;
	};
	const FCase Cases[] = {
		{"Utf8Bom", FFileHelper::EEncodingOptions::ForceUTF8, "\xEF\xBB\xBF"},
		{"Utf16", FFileHelper::EEncodingOptions::ForceUnicode, "\xFF\xFE"},
		{"Utf8", FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM, "T"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *PathOf(Case.Name), Case.Encoding));
		EXPECT_EQ(ReadBytes(Case.Name).substr(0, Case.Prefix.size()), Case.Prefix);
		FString Loaded;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *PathOf(Case.Name)));
		EXPECT_TRUE(Loaded.Equals(Text)) << *Loaded;
	}
	// Kept out of the table because it loses data: the Chinese character has no ANSI form and
	// becomes one question mark, so the text could not be read back equal.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(Text, *PathOf("Ansi"), FFileHelper::EEncodingOptions::ForceAnsi));
	EXPECT_EQ(ReadBytes("Ansi"), "Tag=?");
}

TEST_F(FileHelperTest, FailuresReturnFalseAndLeaveNoTemporaryFile)
{
	std::filesystem::create_directories(Folder / "ADirectory");
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("x"), *PathOf("ADirectory")));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("x"), *PathOf("AFile")));
	// AFile is a regular file, so it cannot serve as the parent folder of Child.txt.
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("y"), *PathOf("AFile/Child.txt")));
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("y"), TEXT("")));
	// ADirectory and AFile, and no leftover from the three failed saves.
	EXPECT_EQ(CountEntries(), 2);
	EXPECT_EQ(ReadBytes("AFile"), "x");

	// A failed load must leave the caller's string as it was.
	FString Loaded(TEXT("untouched"));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Loaded, *PathOf("Missing.txt")));
	EXPECT_FALSE(FFileHelper::LoadFileToString(Loaded, *PathOf("ADirectory")));
	EXPECT_STREQ(*Loaded, "untouched");
}

TEST_F(FileHelperTest, SavingKeepsTheModeAndGoesThroughLinks)
{
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("one"), *PathOf("Private.txt")));
	// A mode that a newly created file would not normally get, so it survives the second save only
	// if it is carried over to the replacement.
	std::filesystem::permissions(Folder / "Private.txt", std::filesystem::perms(0640));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("two"), *PathOf("Private.txt")));
	EXPECT_EQ(std::filesystem::status(Folder / "Private.txt").permissions(), std::filesystem::perms(0640));

	// A relative link into another folder, and a link to a file not made yet.
	std::filesystem::create_directories(Folder / "Real");
	std::filesystem::create_directories(Folder / "Links");
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("old"), *PathOf("Real/Target.txt")));
	std::filesystem::create_symlink("../Real/Target.txt", Folder / "Links/Link.txt");
	std::filesystem::create_symlink("Link.txt", Folder / "Links/LinkToLink.txt");
	std::filesystem::create_symlink("../Real/Later.txt", Folder / "Links/Dangling.txt");
	// Follows LinkToLink.txt to Link.txt and on to ../Real/Target.txt. A relative target is joined
	// to the folder of the link, and the ".." stays in the result.
	EXPECT_STREQ(*FFileHelper::ResolveSymbolicLinks(*PathOf("Links/LinkToLink.txt")), *(PathOf("Links") + TEXT("/../Real/Target.txt")));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("new"), *PathOf("Links/LinkToLink.txt")));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("later"), *PathOf("Links/Dangling.txt")));
	EXPECT_EQ(ReadBytes("Real/Target.txt"), "new");
	EXPECT_EQ(ReadBytes("Real/Later.txt"), "later");
	// A save that renamed its temporary file over the link would leave a regular file here.
	for (const char* Link : {"Links/Link.txt", "Links/LinkToLink.txt", "Links/Dangling.txt"})
	{
		EXPECT_TRUE(std::filesystem::is_symlink(Folder / Link)) << Link;
	}
	int32 InLinks = 0;
	for (const auto& Entry : std::filesystem::directory_iterator(Folder / "Links"))
	{
		(void)Entry;
		++InLinks;
	}
	EXPECT_EQ(InLinks, 3); // the temporary files were beside the targets, and are gone

	// Links in a loop reach no file: the save fails with the system's reason and the links stay.
	std::filesystem::create_symlink("LoopB.txt", Folder / "Links/LoopA.txt");
	std::filesystem::create_symlink("LoopA.txt", Folder / "Links/LoopB.txt");
	FString Error;
	EXPECT_FALSE(FFileHelper::SaveBytesToFileAtomically(reinterpret_cast<const uint8*>("lost"), 4, *PathOf("Links/LoopA.txt"), &Error));
	EXPECT_TRUE(Error.Contains(TEXT("Too many levels of symbolic links"))) << *Error;
	EXPECT_TRUE(std::filesystem::is_symlink(Folder / "Links/LoopA.txt"));
	EXPECT_EQ(std::filesystem::read_symlink(Folder / "Links/LoopA.txt"), std::filesystem::path("LoopB.txt"));
}

TEST_F(FileHelperTest, LoadingSaysWhyAndNeverWaitsForAWriter)
{
	// Opening a FIFO for reading normally blocks until a writer appears. There is none here, so a
	// plain open would hang the test.
	ASSERT_EQ(::mkfifo((Folder / "Pipe").c_str(), 0644), 0);
	std::filesystem::create_directories(Folder / "Folder");
	const struct
	{
		const char* Name;
		const char* Reason;
	} Cases[] = {
		{"Missing", "No such file or directory"},
		{"Folder", "Is a directory"},
		{"Pipe", "it is a FIFO (named pipe), not a file"},
	};
	for (const auto& Case : Cases)
	{
		TArray<uint8> Bytes;
		FString Reason;
		EXPECT_FALSE(FFileHelper::LoadFileToArrayWithError(Bytes, *PathOf(Case.Name), Reason)) << Case.Name;
		EXPECT_STREQ(*Reason, Case.Reason);
		FString Text;
		EXPECT_FALSE(FFileHelper::LoadFileToString(Text, *PathOf(Case.Name))) << Case.Name;
	}
	FString Reason;
	TArray<uint8> Bytes;
	// This device delivers bytes without end, so it has to be refused by its type before reading
	// up to the end of file.
	EXPECT_FALSE(FFileHelper::LoadFileToArrayWithError(Bytes, TEXT("/dev/zero"), Reason));
	EXPECT_STREQ(*Reason, "it is a character device, not a file");
}

TEST_F(FileHelperTest, Utf16NeedsPairsOfBytes)
{
	FString Text;
	const uint8 Odd[] = {0xFF, 0xFE, 'A'};
	FFileHelper::BufferToString(Text, Odd, 3);
	EXPECT_EQ(Text.Len(), 3); // not UTF-16: the bytes as they are
	// FE FF marks big-endian UTF-16, so the pair 4E 2D is read as U+4E2D.
	const uint8 Even[] = {0xFE, 0xFF, 0x4E, 0x2D};
	FFileHelper::BufferToString(Text, Even, 4);
	EXPECT_STREQ(*Text, "中");
}

// Text made in place from a file's bytes is the text BufferToString makes of them, mark, zero bytes
// and all; a file read as characters holds its bytes.
TEST_F(FileHelperTest, TextTakenFromTheBytesIsTheTextConvertedFromThem)
{
	// Values with a zero byte inside are given an explicit length, since construction from a plain
	// literal stops at the first zero. "\xFF\xFE" is separated from "A" because A would otherwise
	// be read as another hex digit of the escape.
	const std::string Cases[] = {
		"", "A", "Begin Map\r\nEnd Map\r\n", std::string("\xEF\xBB\xBF", 3), "\xEF\xBB\xBF\xE4\xB8\xAD!", std::string("ab\0cd", 5),
		std::string("\xEF\xBB\xBF\0x", 5), std::string("\0", 1), "\xFF\xFE" "A", std::string("\xFF\xFE" "A\0", 4), "\xFE\xFF\x4E\x2D",
		"\xEF\xBB", "\xC3\x28 not UTF-8"};
	for (const std::string& Bytes : Cases)
	{
		SCOPED_TRACE(::testing::PrintToString(Bytes));
		FString Expected;
		FFileHelper::BufferToString(Expected, reinterpret_cast<const uint8*>(Bytes.data()), int32(Bytes.size()));
		// The stream is a temporary, so it is flushed and closed at the end of this statement,
		// before the file is loaded.
		std::ofstream(Folder / "Text.t3d", std::ios::binary).write(Bytes.data(), std::streamsize(Bytes.size()));
		TArray<TCHAR> Chars;
		FString Reason;
		ASSERT_TRUE(FFileHelper::LoadFileToCharsWithError(Chars, *PathOf("Text.t3d"), Reason));
		EXPECT_EQ(std::string(Chars.GetData(), size_t(Chars.Num())), Bytes);
		// Starts non-empty to show that the old text is replaced, also when the file is empty.
		FString Taken = TEXT("what was there before");
		FFileHelper::CharsToString(Taken, MoveTemp(Chars));
		EXPECT_EQ(Taken.Len(), Expected.Len());
		EXPECT_TRUE(Taken.Equals(Expected, ESearchCase::CaseSensitive));
		EXPECT_EQ(Taken.GetCharArray().Num(), Expected.GetCharArray().Num()); // its terminator, or nothing when empty
		FString Loaded;
		ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *PathOf("Text.t3d")));
		EXPECT_TRUE(Loaded.Equals(Expected, ESearchCase::CaseSensitive));
	}
}

// A file this process may not write is refused, as writing it in place would be, unless asked.
TEST_F(FileHelperTest, AFileWeMayNotWriteIsReplacedOnlyWhenAsked)
{
	// Root may write a file whatever its mode, so under root the child has to become another user.
	// Otherwise Nobody stays null and the child keeps its own user.
	const passwd* Nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
	if (::geteuid() == 0 && !Nobody)
	{
		GTEST_SKIP() << "running as root and there is no user 'nobody' to run as";
	}
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("theirs"), *PathOf("Theirs.txt")));
	std::filesystem::permissions(Folder / "Theirs.txt", std::filesystem::perms(0444));
	if (Nobody)
	{
		// Replacing a file needs write permission on its folder, not on the file, so the
		// unprivileged child is made owner of the folder.
		ASSERT_EQ(::chown(Folder.c_str(), Nobody->pw_uid, Nobody->pw_gid), 0);
	}
	const FString Path = PathOf("Theirs.txt");
	const pid_t Child = ::fork();
	// The child reports through its exit code and leaves with _exit, which skips destructors and
	// exit handlers; the temporary folder is thus left for the parent to remove.
	if (Child == 0)
	{
		// The order matters: once setuid has given up root, the process may no longer change its
		// groups.
		if (Nobody && (::setgroups(0, nullptr) != 0 || ::setgid(Nobody->pw_gid) != 0 || ::setuid(Nobody->pw_uid) != 0))
		{
			::_exit(10);
		}
		FString Error;
		// Refusal for some other reason does not count, so the message is checked too.
		const bool bRefused = !FFileHelper::SaveBytesToFileAtomically(reinterpret_cast<const uint8*>("x"), 1, *Path, &Error)
			&& Error.Contains(TEXT("Permission denied"));
		const bool bForced = FFileHelper::SaveBytesToFileAtomically(
			reinterpret_cast<const uint8*>("mine"), 4, *Path, nullptr, FFileHelper::EAtomicSaveFlags::EvenIfReadOnly);
		::_exit((bRefused ? 0 : 1) | (bForced ? 0 : 2));
	}
	int Status = 0;
	ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
	ASSERT_TRUE(WIFEXITED(Status));
	// The code is a set of bits, so 3 means that both saves went wrong.
	EXPECT_EQ(WEXITSTATUS(Status), 0) << "1: not refused, 2: not replaced when asked, 10: cannot switch user";
	EXPECT_EQ(ReadBytes("Theirs.txt"), "mine");
	EXPECT_EQ(std::filesystem::status(Folder / "Theirs.txt").permissions(), std::filesystem::perms(0444));
}
