// Tool tips from comments: the formatting of a comment text, and which comment a declaration
// picks up (pending-comment rules of the tokenizer and the parser's clearing points).
#include "HeaderToolTestUtils.h"
#include "ToolTip.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace HeaderTool;
using namespace HeaderToolTests;

namespace
{
	struct FFormatCase
	{
		// Serves as the test name, which limits it to letters, digits and underscores and requires
		// it to be unique in the table.
		const char* Name;
		// The raw text with its comment markers, as the tokenizer hands it over.
		const char* Comment;
		const char* ExpectedToolTip; // "" = no tool tip
	};

	const FFormatCase FormatCases[] = {
		// Comments of the game modules.
		{"S1_DocCommentFollowedByLineComment", "/**\n *\t事件\n *///角色事件\n", "事件\n//角色事件"},
		{"S2_LineComment", "//角色属性\n", "角色属性"},
		{"S3_DocCommentTwoSpaces", "/**\n *  建筑数据\n */", "建筑数据"},
		{"S4_ForwardData", "//单纯往前走数据\n", "单纯往前走数据"},
		{"S4_SplineMoveData", "//样条线移动数据\n", "样条线移动数据"},
		{"S4_BuildItem", "//建筑Item信息\n", "建筑Item信息"},
		{"S5_EmptyDocComment", "/**\n * \n */", ""},
		{"S6_OneLineDocComment", "/** 正方形阵列 */", "正方形阵列"},
		// General rules.
		{"E1_TwoLineComments", "// First\n// Second\n", "First\nSecond"},
		{"E4_CComment", "/* Hello */", "Hello"},
		{"E5_ExtraIndentKept", "/**\n * Line one\n *   indented\n */", "Line one\n  indented"},
		{"E6_InteriorEmptyLineKept", "/**\n * A\n *\n * B\n */", "A\n\nB"},
		{"E7_TabAtColumnZero", "//\tTabbed\n", "Tabbed"},
		{"E8_TabInsideText", "/** A\tB */", "A      B"},
		{"E9_TrailingBlanks", "/** Text   */", "Text"},
		{"E10_TripleSlash", "/// Doc\n", "Doc"},
		{"E11_HiddenLineComment", "// Shown\n//~ Hidden\n", "Shown"},
		{"E12_SeparatorLines", "/**\n * ----\n * Title\n * ----\n */", "Title"},
		{"E15_FourSlashes", "////x\n", "/x"},
		// The EPreviewType tool tip "//预览的类型" and the spellings that do not give it.
		{"P1_EmptyDocBodyThenLineComment", "/**\n * \n *///预览的类型\n", "//预览的类型"},
		{"P2_LineCommentInsideDocComment", "/** //预览的类型 */", "//预览的类型"},
		{"P3_LineCommentInsideCComment", "/* //预览的类型 */", "//预览的类型"},
		{"P4_EmptyDocCommentThenLineComment", "/** *///预览的类型\n", "//预览的类型"},
		{"P5_FourSlashesLoseTwo", "////预览的类型\n", "/预览的类型"},
		{"P6_BothMarkersRemoved", "// //预览的类型\n", "预览的类型"},
		// Edges of the algorithm.
		{"OnlyDashes", "// ----\n", ""},
		{"EmptyBlock", "/** */", ""},
		{"LineCommentLosesEverySlashPair", "// see http://x\n", "see http:x"},
		{"BlockCommentKeepsLaterSlashes", "/** see http://x */", "see http://x"},
		{"CarriageReturnsRemoved", "// A\r\n// B\r\n", "A\nB"},
		{"HiddenBlockRemoved", "// Shown /*~ internal */\n", "Shown"},
		{"HiddenBlockFirstLeavesNoLineCommentStart", "/*~ internal */ // Shown\n", "// Shown"},
		{"TabAfterCjkCountsCharacters", "/** 中\tX */", "中      X"},
		{"InteriorEqualsLineEmptied", "/**\n * A\n * ===\n * B\n */", "A\n\nB"},
		{"LeadingTabsOnLaterLines", "/**\n\t * Indented doc\n\t */", "Indented doc"},
		{"LatinOneLetterIsMeaningful", "// \xC3\xA9\n", "\xC3\xA9"},
	};

	void PrintTo(const FFormatCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class ToolTipFormatTest : public testing::TestWithParam<FFormatCase>
	{
	};

	// FormatToolTip depends on the text alone, so these cases need no header or parser. The table
	// further down covers which text reaches it.
	TEST_P(ToolTipFormatTest, FormatsCommentAsTheEngineDoes)
	{
		const FFormatCase& Case = GetParam();
		EXPECT_EQ(FormatToolTip(Case.Comment), Case.ExpectedToolTip);
	}

	INSTANTIATE_TEST_SUITE_P(Table, ToolTipFormatTest, testing::ValuesIn(FormatCases),
		[](const testing::TestParamInfo<FFormatCase>& Info) { return std::string(Info.param.Name); });

	// Which comment a property picks up: Members is the body of a struct; B is the property looked at.
	struct FCaptureCase
	{
		const char* Name;
		const char* Members;
		// Kept apart from Comment because either key can exist without the other: an explicit
		// ToolTip suppresses Comment, and an empty doc comment yields Comment but no ToolTip.
		std::optional<std::string> ToolTip; // nullopt = no ToolTip key
		std::optional<std::string> Comment; // nullopt = no Comment key
	};

	const FCaptureCase CaptureCases[] = {
		{"E2_BlankLineAfterLineCommentResets", "// A\n\n// B\nUPROPERTY() int32 B;\n", "B", "// B\n"},
		{"E3_LineCommentSeparatedByBlankLineIsDropped", "// A\n\nUPROPERTY() int32 B;\n", std::nullopt, std::nullopt},
		{"E13_TrailingCommentGoesToNextMember", "int32 A; // note\nUPROPERTY() int32 B;\n", "note", "// note\n"},
		{"E13_TrailingCommentThenBlankLineIsDropped", "int32 A; // note\n\nUPROPERTY() int32 B;\n", std::nullopt, std::nullopt},
		{"E14_ExplicitToolTipWins", "/** X */\nUPROPERTY(meta=(ToolTip=\"Y\")) int32 B;\n", "Y", std::nullopt},
		{"ExplicitToolTipDecodesLineBreak", "UPROPERTY(meta=(ToolTip=\"a\\nb\")) int32 B;\n", "a\nb", std::nullopt},
		{"BlockCommentThenBlankLineIsKept", "/** X */\n\nUPROPERTY() int32 B;\n", "X", "/** X */"},
		{"LineCommentAppendsToBlockComment", "/** X */\n\n// Y\nUPROPERTY() int32 B;\n", "X // Y", "/** X */// Y\n"},
		{"BlockCommentReplacesLineComment", "// A\n/** B */\nUPROPERTY() int32 B;\n", "B", "/** B */"},
		{"LineCommentRightAfterBlockIsAppended", "/**\n *\tX\n *///Y\nUPROPERTY() int32 B;\n", "X\n//Y", "/**\n *\tX\n *///Y\n"},
		{"CommentBetweenMacroAndTypeCounts", "UPROPERTY()\n// Inside\nint32 B;\n", "Inside", "// Inside\n"},
		{"EmptyDocCommentGivesCommentOnly", "/**\n * \n */\nUPROPERTY() int32 B;\n", std::nullopt, "/**\n * \n */"},
		{"PreprocessorLineEndsTheComment", "/** Doc */\n#if WITH_EDITOR\nUPROPERTY() int32 B;\n#endif\n", std::nullopt, std::nullopt},
		{"CommentAfterPreprocessorLineCounts", "#if WITH_EDITOR\n/** Doc */\nUPROPERTY() int32 B;\n#endif\n", "Doc", "/** Doc */"},
		{"CommentOfPreviousMemberDoesNotLeak", "/** About A */\nint32 A;\nUPROPERTY() int32 B;\n", std::nullopt, std::nullopt},
	};

	void PrintTo(const FCaptureCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class CommentCaptureTableTest : public testing::TestWithParam<FCaptureCase>
	{
	};

	TEST_P(CommentCaptureTableTest, PropertyPicksUpTheEnginesComment)
	{
		const FCaptureCase& Case = GetParam();
		FHeaderModel Model;
		// Members follows GENERATED_BODY() directly and has to end in a newline, like the members
		// passed to ParseClass. Some rows declare an unreflected A first, so the property is
		// looked up by name.
		const std::string Errors = Process(WithPrologue(std::string("USTRUCT()\nstruct FT\n{\n\tGENERATED_BODY()\n") + Case.Members + "};\n"), Model);
		ASSERT_EQ(Errors, "");
		ASSERT_EQ(Model.Structs.size(), 1u);
		const FPropertyModel* Property = FindProperty(Model.Structs[0].Properties, "B");
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(Meta(Property->MetaData, "ToolTip"), Case.ToolTip.value_or("<none>"));
		EXPECT_EQ(Meta(Property->MetaData, "Comment"), Case.Comment.value_or("<none>"));
	}

	INSTANTIATE_TEST_SUITE_P(Table, CommentCaptureTableTest, testing::ValuesIn(CaptureCases),
		[](const testing::TestParamInfo<FCaptureCase>& Info) { return std::string(Info.param.Name); });

	// Runs enums, enumerators, structs, classes and functions through one header, so that a
	// comment carried over from one declaration to the next would also show.
	TEST(CommentCaptureTest, EachDeclarationKindTakesItsComment)
	{
		FHeaderModel Model;
		const std::string Errors = Process(WithPrologue(
			"/**\n *\t事件\n *///角色事件\n"
			"UENUM(BlueprintType)\n"
			"enum class ERoleEventCpp : uint8\n"
			"{\n"
			"\t// None\n"
			"\tE_RoleEvent_None UMETA(DisplayName=\"啥都不做\"),\n"
			"\tE_RoleEvent_SplineMove UMETA(DisplayName=\"样条线移动\", ToolTip=\"Explicit\"), // trailing\n"
			"\tE_RoleEvent_Forward\n"
			"};\n"
			"//角色属性\n"
			"USTRUCT(BlueprintType)\n"
			"// between the macro and the keyword\n"
			"struct FRoleAttribute\n"
			"{\n"
			"\tGENERATED_BODY()\n"
			"};\n"
			"/** 正方形阵列 */\n"
			"UCLASS()\n"
			"class USquare : public UObject\n"
			"{\n"
			"\tGENERATED_BODY()\n"
			"public:\n"
			"\t/** Clears. */\n"
			"\tUFUNCTION(BlueprintCallable)\n"
			"\tvoid Clear();\n"
			"};\n"), Model);
		ASSERT_EQ(Errors, "");
		ASSERT_EQ(Model.Enums.size(), 1u);
		const FMetaData& EnumMeta = Model.Enums[0].MetaData;
		EXPECT_EQ(Meta(EnumMeta, "ToolTip"), "事件\n//角色事件");
		// Comment keeps the raw text with markers and line breaks; only ToolTip is formatted.
		EXPECT_EQ(Meta(EnumMeta, "Comment"), "/**\n *\t事件\n *///角色事件\n");
		// The comment of the enum itself is not in here: once it has given a tool tip, it is used
		// up before the first enumerator.
		EXPECT_EQ(Meta(EnumMeta, "E_RoleEvent_None.ToolTip"), "None");
		EXPECT_EQ(Meta(EnumMeta, "E_RoleEvent_None.DisplayName"), "啥都不做");
		// UMETA(ToolTip) replaces the formatted comment; the comment text itself stays.
		EXPECT_EQ(Meta(EnumMeta, "E_RoleEvent_SplineMove.ToolTip"), "Explicit");
		// No comment stands in front of this enumerator, and the one behind its comma is not
		// counted as its own.
		EXPECT_EQ(Meta(EnumMeta, "E_RoleEvent_SplineMove.Comment"), "<none>");
		// A trailing comment belongs to the next enumerator.
		EXPECT_EQ(Meta(EnumMeta, "E_RoleEvent_Forward.ToolTip"), "trailing");
		EXPECT_EQ(Meta(EnumMeta, "E_RoleEvent_Forward.Name"), "ERoleEventCpp::E_RoleEvent_Forward");

		ASSERT_EQ(Model.Structs.size(), 1u);
		// Common indentation comes from the first line ("角色属性" has none), so the second keeps its space.
		EXPECT_EQ(Meta(Model.Structs[0].MetaData, "ToolTip"), "角色属性\n between the macro and the keyword");
		ASSERT_EQ(Model.Classes.size(), 1u);
		// The class has its own comment only; nothing of the struct before it is left over.
		EXPECT_EQ(Meta(Model.Classes[0].MetaData, "ToolTip"), "正方形阵列");
		ASSERT_EQ(Model.Classes[0].Functions.size(), 1u);
		EXPECT_EQ(Meta(Model.Classes[0].Functions[0].MetaData, "ToolTip"), "Clears.");
	}

	TEST(CommentCaptureTest, EnumCommentWithoutToolTipLeaksIntoFirstEnumerator)
	{
		FHeaderModel Model;
		const std::string Errors = Process(WithPrologue(
			"/** */\n"
			"UENUM()\n"
			"enum class ELeak : uint8\n"
			"{\n"
			"\t// First\n"
			"\tE_A,\n"
			"\tE_B\n"
			"};\n"), Model);
		ASSERT_EQ(Errors, "");
		const FMetaData& MetaData = Model.Enums.at(0).MetaData;
		EXPECT_EQ(Meta(MetaData, "Comment"), "/** */");
		EXPECT_EQ(Meta(MetaData, "ToolTip"), "<none>");
		// "// First" is appended to the pending block. The joined text now opens with a block
		// comment, so the slashes are kept in the tool tip below, which would otherwise read
		// "First".
		EXPECT_EQ(Meta(MetaData, "E_A.Comment"), "/** */// First\n");
		EXPECT_EQ(Meta(MetaData, "E_A.ToolTip"), "// First");
		// The leak ends with the first enumerator, as E_A has received a tool tip from the joined
		// text.
		EXPECT_EQ(Meta(MetaData, "E_B.ToolTip"), "<none>");
	}

	// The same header is parsed twice, once with plain line feeds and once with a byte order mark
	// and CRLF, and has to give the same comments and lines.
	TEST(CommentCaptureTest, ByteOrderMarkAndCrlfDoNotChangeComments)
	{
		const std::string Unix = WithPrologue("//角色属性\nUSTRUCT()\nstruct FRoleAttribute\n{\n\tGENERATED_BODY()\n\t/** Hp */\n\tUPROPERTY()\n\tint32 Hp;\n};\n");
		// The three bytes are the UTF-8 byte order mark. It stands in front of the first line, so
		// it must not be taken for part of a token there.
		std::string Windows = "\xEF\xBB\xBF";
		// Copying byte by byte is fine for the Chinese text, because in UTF-8 no byte of a longer
		// sequence equals a line feed.
		for (const char C : Unix)
		{
			if (C == '\n')
			{
				Windows += '\r';
			}
			Windows += C;
		}
		FHeaderModel UnixModel;
		FHeaderModel WindowsModel;
		ASSERT_EQ(Process(Unix, UnixModel), "");
		ASSERT_EQ(Process(Windows, WindowsModel), "");
		const FStructModel& Struct = WindowsModel.Structs.at(0);
		// The carriage return is gone from the stored comment as well, not just from the tool tip.
		EXPECT_EQ(Meta(Struct.MetaData, "Comment"), "//角色属性\n");
		EXPECT_EQ(Meta(Struct.MetaData, "ToolTip"), "角色属性");
		EXPECT_EQ(Struct.Line, UnixModel.Structs.at(0).Line);
		// Fixed numbers besides the comparison above: if both variants counted wrongly in the same
		// way, comparing them would not show it.
		EXPECT_EQ(Struct.GeneratedBodyLine, 8);
		EXPECT_EQ(Struct.Properties.at(0).Line, 10);
		EXPECT_EQ(Meta(Struct.Properties.at(0).MetaData, "ToolTip"), "Hp");
	}
} // namespace
