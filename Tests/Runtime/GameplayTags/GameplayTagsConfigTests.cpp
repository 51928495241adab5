// Reading tag lists: lines that cannot be read and tag names that are not valid.
#include "GameplayTagsTestFixture.h"

#include <algorithm>

using VaroTest::ToUtf8;

namespace
{
	// Checks how tag lists with bad lines are read and which strings count as tag names. The first
	// test switches to a fixture project with broken lines, finds the warning for each by its file
	// and line, and then asks the manager whether the good rows arrived and the bad ones left
	// nothing behind. The second hands strings straight to the manager and compares the verdict,
	// the error text and the repaired name. Both are driven by tables.
	struct FWarningRow
	{
		const char* Where; // "<file>:<line>", the file relative to the fixture project
		const char* Says;  // a piece of the message
	};
} // namespace

TEST_F(GameplayTagTest, MalformedLinesWarnWithFileAndLineAndTheRestLoads)
{
	// The lists must be read by the time this returns, since the warnings are taken below with no
	// manager call in between.
	UseFixtureProject(TEXT("Malformed"));
	const FWarningRow Expected[] = {
		{"Config/DefaultGameplayTags.ini:3", "expected Key=Value"},
		{"Config/DefaultGameplayTags.ini:4", "expected '(' to open the row"},
		{"Config/DefaultGameplayTags.ini:5", "missing '\"' to close the value of Tag"},
		{"Config/DefaultGameplayTags.ini:6", "missing ')' to close the row"},
		{"Config/DefaultGameplayTags.ini:7", "the row has no Tag"},
		{"Config/DefaultGameplayTags.ini:8", "unexpected text after the row: extra"},
		{"Config/DefaultGameplayTags.ini:9", "invalid tag '.Leading.Dot' skipped: Tag starts with ."},
		{"Config/DefaultGameplayTags.ini:10", "invalid tag 'Trailing.Dot.' skipped: Tag ends with ."},
		{"Config/DefaultGameplayTags.ini:11", "invalid tag 'Has Space' skipped: Tag has invalid characters"},
		{"Config/DefaultGameplayTags.ini:12", "invalid tag 'Empty..Segment' skipped: Tag has an empty part"},
		{"Config/DefaultGameplayTags.ini:13", "invalid tag 'Comma,Inside' skipped: Tag has invalid characters"},
		{"Config/DefaultGameplayTags.ini:14", "invalid tag '' skipped: Tag is empty"},
		{"Config/DefaultGameplayTags.ini:15", "ImportTagsFromConfig must be True or False, not 'Maybe'"},
		{"Config/DefaultGameplayTags.ini:16", "malformed section header '[Unclosed.Section'"},
		{"Config/Tags/Broken.ini:3", "invalid tag 'Bad Name' skipped"},
		{"Config/Tags/Broken.ini:4", "expected Key=Value"},
	};
	// Row.Where is appended directly, so the fixture directory has to end with a slash.
	const std::string ProjectDir = ToUtf8(GameplayTagsTest::FixtureDir(TEXT("Malformed")));
	const std::vector<std::string> Warnings = TakeWarnings();
	for (const FWarningRow& Row : Expected)
	{
		SCOPED_TRACE(Row.Where);
		const std::string Prefix = ProjectDir + Row.Where + ": ";
		// rfind with position 0 can match only at the start, which makes it a starts-with test.
		const auto Found = std::find_if(Warnings.begin(), Warnings.end(),
			[&Prefix](const std::string& Warning) { return Warning.rfind(Prefix, 0) == 0; });
		// Stops the test here, because the next line dereferences Found.
		ASSERT_NE(Found, Warnings.end()) << "no warning starts with " << Prefix;
		EXPECT_NE(Found->find(Row.Says), std::string::npos) << *Found;
	}
	// With each row already found, equal sizes rule out extra warnings, such as a second one for
	// the same line.
	EXPECT_EQ(Warnings.size(), std::size(Expected)) << "one warning per bad line";

	// The readable rows around them load, with their comments.
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	for (const TCHAR* Name : {TEXT("Good.First"), TEXT("Good.Bare"), TEXT("Good.FromTagFile")})
	{
		SCOPED_TRACE(Name);
		// IsDictionaryTag accepts only tags listed themselves, so a parent implied by another row
		// would not pass.
		EXPECT_TRUE(Manager.IsDictionaryTag(FName(Name)));
	}
	FString Comment;
	FName Source;
	bool bIsExplicit = false, bIsRestricted = false, bAllowsChildren = false;
	ASSERT_TRUE(Manager.GetTagEditorData(FName(TEXT("Good.Bare")), Comment, Source, bIsExplicit, bIsRestricted, bAllowsChildren));
	EXPECT_EQ(ToUtf8(Comment), "Spaces and a bare value are fine");
	// Nothing of the bad rows got in, not even a parent of them.
	for (const TCHAR* Name : {TEXT("No.Paren"), TEXT("Unclosed.Quote"), TEXT("Missing.Paren"), TEXT("Trailing.Text"),
			 TEXT("Leading"), TEXT("Trailing"), TEXT("Empty"), TEXT("Ignored.AfterBadSection"), TEXT("Ignored")})
	{
		SCOPED_TRACE(Name);
		// Unlike IsDictionaryTag, this lookup also finds implied parents. "Leading" would turn up
		// here if the skipped ".Leading.Dot" had still created its parent.
		EXPECT_FALSE(Manager.RequestGameplayTag(FName(Name), false).IsValid());
	}
}

namespace
{
	struct FTagStringRow
	{
		const char* Name;
		const TCHAR* Input;
		bool bIsValid;
		// The repaired name, also filled for valid input, which comes back unchanged. Spaces and
		// dots at the ends are dropped, runs of dots shrink to one, and other invalid characters
		// become underscores: "..Spawn...Type.." gives "Spawn.Type" and "Spawn,Type" gives
		// "Spawn_Type". A string of dots alone leaves nothing.
		const char* Fixed;
	};
} // namespace

TEST_F(GameplayTagTest, IsValidGameplayTagStringFollowsTheEngineRules)
{
	const FTagStringRow Rows[] = {
		{"a listed tag", TEXT("Spawn.Type.Square"), true, "Spawn.Type.Square"},
		{"one segment", TEXT("Spawn"), true, "Spawn"},
		{"underscores and digits", TEXT("Role_2.Idle_1"), true, "Role_2.Idle_1"},
		{"non-ASCII text", TEXT("\xE8\xA7\x92\xE8\x89\xB2.Idle"), true, "\xE8\xA7\x92\xE8\x89\xB2.Idle"},
		{"empty", TEXT(""), false, ""},
		{"leading dot", TEXT(".Spawn.Type"), false, "Spawn.Type"},
		{"trailing dot", TEXT("Spawn.Type."), false, "Spawn.Type"},
		{"only dots", TEXT("..."), false, ""},
		{"empty segment", TEXT("Spawn..Type"), false, "Spawn.Type"},
		{"dots everywhere", TEXT("..Spawn...Type.."), false, "Spawn.Type"},
		{"space inside", TEXT("Spawn.Big Square"), false, "Spawn.Big_Square"},
		{"spaces around", TEXT("  Spawn.Type "), false, "Spawn.Type"},
		{"tab inside", TEXT("Spawn\tType"), false, "Spawn_Type"},
		{"comma", TEXT("Spawn,Type"), false, "Spawn_Type"},
		{"double quote", TEXT("Spawn.\"Type\""), false, "Spawn._Type_"},
		{"single quote", TEXT("Spawn.'Type'"), false, "Spawn._Type_"},
		{"None", TEXT("None"), false, "None"},
	};
	UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
	for (const FTagStringRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		FText Error;
		FString Fixed;
		EXPECT_EQ(Manager.IsValidGameplayTagString(Row.Input, &Error, &Fixed), Row.bIsValid);
		EXPECT_EQ(ToUtf8(Fixed), Row.Fixed);
		// The error text is filled exactly when the string is refused.
		EXPECT_EQ(Error.IsEmpty(), Row.bIsValid) << *Error.ToString();
		EXPECT_EQ(Manager.IsValidGameplayTagString(Row.Input), Row.bIsValid) << "without the optional outputs";
	}
}
