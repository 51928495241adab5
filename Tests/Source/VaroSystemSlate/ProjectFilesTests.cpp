// The editor module as the engine's tools see it: its entry in VaroSystem.uproject, the targets
// that build it, and its Build.cs, whose dependency lists the CMake build here mirrors.
#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	// Returns the file's bytes unchanged, as binary mode translates no line ends. A file that
	// cannot be opened gives an empty string rather than an error, so a caller has to notice that
	// itself: the JSON parse fails on empty text, and the Build.cs test asserts that the text is
	// not empty.
	std::string ReadProjectFile(const std::string& Relative)
	{
		std::ifstream Stream(std::string(VAROTEST_PROJECT_DIR) + "/" + Relative, std::ios::binary);
		std::ostringstream Text;
		Text << Stream.rdbuf();
		return Text.str();
	}

	// The names in a C# list such as `PublicDependencyModuleNames.AddRange(new string[] { "A", "B" });`.
	std::set<std::string> NamesOf(const std::string& Text, const std::string& List)
	{
		std::set<std::string> Names;
		// List goes into the pattern as it stands. The part between the braces may span several
		// lines, since [^}] also matches line ends, but the spacing around "new string[] {" has to
		// be exact. Only the first such call is read, and no match leaves the set empty.
		const std::regex Call(List + R"(\.AddRange\(new string\[\] \{([^}]*)\}\);)");
		std::smatch Match;
		if (std::regex_search(Text, Match, Call))
		{
			const std::string Items = Match[1].str();
			const std::regex Quoted("\"([^\"]+)\"");
			for (std::sregex_iterator It(Items.begin(), Items.end(), Quoted), End; It != End; ++It)
			{
				Names.insert((*It)[1].str());
			}
		}
		return Names;
	}

	std::set<std::string> Split(const std::string& List)
	{
		// "A|B" becomes {A, B}. As a set it drops order and duplicates, so it can be compared
		// directly with what NamesOf returns.
		std::set<std::string> Items;
		std::istringstream Stream(List);
		for (std::string Item; std::getline(Stream, Item, '|');)
		{
			Items.insert(Item);
		}
		return Items;
	}
} // namespace

TEST(ProjectFilesTest, TheProjectListsTheEditorModuleAsAnEditorModuleAfterTheGameModule)
{
	rapidjson::Document Project;
	Project.Parse(ReadProjectFile("VaroSystem.uproject").c_str());
	ASSERT_FALSE(Project.HasParseError());
	ASSERT_TRUE(Project.HasMember("Modules") && Project["Modules"].IsArray());
	const auto& Modules = Project["Modules"].GetArray();
	// A phase's position here is its rank in loading order, so "PreDefault" (5) comes before
	// "Default" (6).
	const std::vector<std::string> Phases = {"EarliestPossible", "PostConfigInit", "PostSplashScreen", "PreEarlyLoadingScreen",
		"PreLoadingScreen", "PreDefault", "Default", "PostDefault", "PostEngineInit"};
	// -1 means not found, which the two assertions after the loop turn into a failure before the
	// indices are compared.
	int GameIndex = -1;
	int EditorIndex = -1;
	size_t GamePhase = 0;
	size_t EditorPhase = 0;
	for (rapidjson::SizeType Index = 0; Index < Modules.Size(); ++Index)
	{
		const std::string Name = Modules[Index]["Name"].GetString();
		// An entry without a loading phase counts as "Default", rank 6.
		const std::string Phase = Modules[Index].HasMember("LoadingPhase") ? Modules[Index]["LoadingPhase"].GetString() : "Default";
		// An unlisted phase gives the end position, 9, which the next assertion rejects.
		const size_t PhaseIndex = size_t(std::find(Phases.begin(), Phases.end(), Phase) - Phases.begin());
		ASSERT_LT(PhaseIndex, Phases.size()) << Name << ": unknown loading phase " << Phase;
		if (Name == "VaroSystem")
		{
			GameIndex = int(Index);
			GamePhase = PhaseIndex;
			EXPECT_STREQ(Modules[Index]["Type"].GetString(), "Runtime");
		}
		else if (Name == "VaroSystemSlate")
		{
			EditorIndex = int(Index);
			EditorPhase = PhaseIndex;
			EXPECT_STREQ(Modules[Index]["Type"].GetString(), "Editor");
		}
	}
	ASSERT_GE(GameIndex, 0);
	ASSERT_GE(EditorIndex, 0);
	// Within one phase the engine loads in the list's order.
	EXPECT_TRUE(EditorPhase > GamePhase || (EditorPhase == GamePhase && EditorIndex > GameIndex));
}

TEST(ProjectFilesTest, OnlyTheEditorTargetBuildsTheEditorModule)
{
	// The editor target has to name the module as a quoted string, while the game target must not
	// contain the name at all, quoted or not.
	EXPECT_NE(ReadProjectFile("Source/VaroSystemEditor.Target.cs").find("\"VaroSystemSlate\""), std::string::npos);
	EXPECT_EQ(ReadProjectFile("Source/VaroSystem.Target.cs").find("VaroSystemSlate"), std::string::npos);
}

TEST(ProjectFilesTest, TheBuildRulesNameWhatTheCMakeBuildLinksAndTheFormSwitch)
{
	const std::string Rules = ReadProjectFile("Source/VaroSystemSlate/VaroSystemSlate.Build.cs");
	ASSERT_FALSE(Rules.empty());
	std::set<std::string> Listed = NamesOf(Rules, "PublicDependencyModuleNames");
	const std::set<std::string> Private = NamesOf(Rules, "PrivateDependencyModuleNames");
	EXPECT_EQ(Private.count("PropertyEditor"), 1u) << "the property editor's headers, not its code: a private dependency";
	// The CMake list does not separate public from private, so both are merged before the
	// comparison, which fails on a missing name as well as on an extra one.
	Listed.insert(Private.begin(), Private.end());
	EXPECT_EQ(Listed, Split(VAROTEST_SLATE_DEPENDENCIES));
	EXPECT_NE(Rules.find("\"VAROSYSTEMSLATE_REDUCED=\""), std::string::npos) << "the reduced form's switch";
	EXPECT_NE(Rules.find("bool bBuildReducedForm = false;"), std::string::npos) << "the engine builds the full form";
}
