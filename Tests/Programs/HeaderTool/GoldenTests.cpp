// The model of each fixture header, dumped as JSON, against the committed golden file.
// To accept an intended change: VARO_UPDATE_GOLDEN=1 ctest -R HeaderTool (then review the diff).
#include "GoldenFile.h"
#include "HeaderTool.h"
#include "HeaderToolTestUtils.h"
#include "JsonDump.h"

#include <gtest/gtest.h>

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

	class GoldenModelTest : public testing::TestWithParam<FGoldenCase>
	{
	};

	TEST_P(GoldenModelTest, ModelMatchesGoldenFile)
	{
		const FGoldenCase& Case = GetParam();
		std::string Text;
		ASSERT_TRUE(ReadFile(TestDir + "/Fixtures/" + Case.Header, Text)) << "cannot read fixture " << Case.Header;

		FHeaderLocation Location;
		Location.ModuleName = "HeaderToolFixtures";
		Location.ModuleRelativePath = Case.Header;
		Location.DiagnosticPath = std::string("Fixtures/") + Case.Header;
		FHeaderModel Model;
		FDiagnostics Diagnostics;
		ASSERT_TRUE(ProcessHeaderText(Text, Location, Model, Diagnostics)) << Diagnostics.FormatAll();
		const std::string Json = DumpModelAsJson(Model);

		VaroTest::ExpectMatchesGoldenFile(Json, TestDir + "/Golden/" + Case.Name + ".json", "HeaderTool");
	}

	INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenModelTest, testing::ValuesIn(GoldenCases),
		[](const testing::TestParamInfo<FGoldenCase>& Info) { return std::string(Info.param.Name); });
} // namespace

// What a header's comments and specifiers hold reaches the dump as valid JSON, whatever the bytes.
TEST(ModelDumpTest, TextThatIsNotUtf8IsDumpedAsReplacementCharacters)
{
	FHeaderModel Model;
	const std::string Diagnostics = HeaderToolTests::Process(HeaderToolTests::WithPrologue("/** Caf\xE9 \"tab\"\t\x01 */\n"
																							 "USTRUCT(meta = (DisplayName = \"Ba\xFFr\"))\n"
																							 "struct FCafe\n{\n\tGENERATED_BODY()\n};\n"),
		Model);
	ASSERT_EQ(Diagnostics, "");
	const std::string Json = DumpModelAsJson(Model);
	EXPECT_NE(Json.find("\"DisplayName\": \"Ba\xEF\xBF\xBDr\""), std::string::npos) << Json;
	EXPECT_NE(Json.find("Caf\xEF\xBF\xBD \\\"tab\\\""), std::string::npos) << Json;
	for (const char Byte : Json)
	{
		const unsigned char Value = static_cast<unsigned char>(Byte);
		EXPECT_TRUE(Value != 0xE9 && Value != 0xFF && Value != 0x01) << "a raw byte in the dump";
	}
}
