// The model of each fixture header, dumped as JSON, against the committed golden file.
// To accept an intended change: VARO_UPDATE_GOLDEN=1 ctest -R HeaderTool (then review the diff).
#include "HeaderToolTestUtils.h"
#include "JsonDump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

using namespace HeaderTool;

namespace
{
	// Runs each header listed in GoldenCases through ProcessHeaderText, dumps the model as JSON
	// and compares that text exactly with Golden/<Name>.json. One parameterized test does this for
	// every row, and FirstDifference shortens a mismatch to a single line. When VARO_UPDATE_GOLDEN
	// is "1" the test writes the golden file and returns, so such a run compares nothing. Fixture
	// and golden paths both start from this directory.
	const std::string TestDir = VARO_HEADER_TOOL_TEST_DIR;

	// Leaves OutText untouched when the file cannot be opened. Binary mode keeps the line endings
	// as stored, which the exact comparison relies on.
	bool ReadText(const std::string& Path, std::string& OutText)
	{
		std::ifstream Stream(Path, std::ios::binary);
		if (!Stream)
		{
			return false;
		}
		std::ostringstream Buffer;
		Buffer << Stream.rdbuf();
		OutText = Buffer.str();
		return true;
	}

	// "line N: expected '...', got '...'" for the first line that differs.
	std::string FirstDifference(const std::string& Expected, const std::string& Actual)
	{
		std::istringstream ExpectedLines(Expected);
		std::istringstream ActualLines(Actual);
		std::string ExpectedLine;
		std::string ActualLine;
		for (int Line = 1;; ++Line)
		{
			// Both streams advance before either result is tested, so they stay on the same line
			// number. A missing newline at the very end is invisible to getline, and such texts
			// give "no difference" although the strings are unequal.
			const bool bHasExpected = static_cast<bool>(std::getline(ExpectedLines, ExpectedLine));
			const bool bHasActual = static_cast<bool>(std::getline(ActualLines, ActualLine));
			if (!bHasExpected && !bHasActual)
			{
				return "no difference";
			}
			if (!bHasExpected || !bHasActual || ExpectedLine != ActualLine)
			{
				return "line " + std::to_string(Line) + ": golden has '" + (bHasExpected ? ExpectedLine : "<end>") + "', tool gives '"
					+ (bHasActual ? ActualLine : "<end>") + "'";
			}
		}
	}

	struct FGoldenCase
	{
		const char* Name;   // golden file Golden/<Name>.json
		const char* Header; // module-relative, module root Fixtures/
	};

	// A new fixture needs a row here and a golden file; until that file exists, the test fails
	// with the command that creates it.
	const FGoldenCase GoldenCases[] = {
		{"FixtureEnums", "Public/Data/FixtureEnums.h"},
		{"FixtureStructs", "Public/Data/FixtureStructs.h"},
		{"FixtureActor", "Public/Data/FixtureActor.h"},
	};

	// GoogleTest finds this through the namespace of FGoldenCase, so it must stay next to that
	// type.
	void PrintTo(const FGoldenCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class FGoldenModelTest : public testing::TestWithParam<FGoldenCase>
	{
	};

	TEST_P(FGoldenModelTest, ModelMatchesGoldenFile)
	{
		const FGoldenCase& Case = GetParam();
		std::string Text;
		ASSERT_TRUE(ReadText(TestDir + "/Fixtures/" + Case.Header, Text)) << "cannot read fixture " << Case.Header;

		FHeaderLocation Location;
		Location.ModuleName = "HeaderToolFixtures";
		Location.ModuleRelativePath = Case.Header;
		Location.DiagnosticPath = std::string("Fixtures/") + Case.Header;
		FHeaderModel Model;
		FDiagnostics Diagnostics;
		ASSERT_TRUE(ProcessHeaderText(Text, Location, Model, Diagnostics)) << Diagnostics.FormatAll();
		const std::string Json = DumpModelAsJson(Model);

		const std::string GoldenName = std::string("Golden/") + Case.Name + ".json";
		const std::string GoldenPath = TestDir + "/" + GoldenName;
		const char* Update = std::getenv("VARO_UPDATE_GOLDEN");
		// The null test must come first, since a std::string cannot be built from a null pointer.
		// Values other than exactly "1" leave the comparison on.
		if (Update != nullptr && std::string(Update) == "1")
		{
			std::ofstream Stream(GoldenPath, std::ios::binary | std::ios::trunc);
			Stream << Json;
			ASSERT_TRUE(static_cast<bool>(Stream)) << "cannot write " << GoldenName;
			return;
		}
		std::string Golden;
		ASSERT_TRUE(ReadText(GoldenPath, Golden)) << GoldenName << " is missing. Create it with: VARO_UPDATE_GOLDEN=1 ctest -R HeaderTool";
		EXPECT_TRUE(Golden == Json) << GoldenName << " differs from the model of " << Case.Header << " ("
									<< FirstDifference(Golden, Json) << ").\n"
									<< "If the change is intended, regenerate the golden files with: VARO_UPDATE_GOLDEN=1 ctest -R HeaderTool\n"
									<< "and review the difference before committing it.";
	}

	// The names become part of the test names, so they must be unique and hold only letters,
	// digits and underscores.
	INSTANTIATE_TEST_SUITE_P(Fixtures, FGoldenModelTest, testing::ValuesIn(GoldenCases),
		[](const testing::TestParamInfo<FGoldenCase>& Info) { return std::string(Info.param.Name); });
} // namespace
