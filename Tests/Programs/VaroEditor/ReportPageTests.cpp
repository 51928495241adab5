// varo-editor report: the page's panels from drawings made by hand, and the command on levels made
// by the other commands.
#include "Commands/ReportPage.h"
#include "EditorRun.h"
#include "PlanLevels.h"
#include "ReportPanels.h"
#include "TemporaryFolder.h"
#include "TextChecks.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{
	using VaroTest::Contains;
	using VaroTest::CountOf;

	// The page writer appends to the string it is given, so each call starts from an empty one and
	// the result holds this panel alone.
	std::string PanelHtml(const FDetailsViewDrawing& Panel)
	{
		std::string Html;
		AppendDetailsPanelHtml(Panel, Html);
		return Html;
	}
} // namespace

// The table covers each property row of the sample panel, nested and advanced ones included. The
// group and the button have no path and are checked in the next test.
TEST(ReportPanelTest, RowsAreDrawnAsTheirVisibilitySays)
{
	const std::string Html = PanelHtml(MakeSamplePanel());
	struct FCase
	{
		const char* Path;
		// True means that the path occurs exactly once, false that it does not occur at all.
		bool bInPage;
		// Set for Hidden rows, which stay in the page as an element with no content. It goes
		// together with bInPage.
		bool bEmptySpace;
		// Null for rows that show no text, which skips the checks of tool tip and value.
		const char* ToolTip; // as the page writes it
	};
	// A Visible row is {true, false, tip}, a Hidden one {true, true, null} and a Collapsed one
	// {false, false, null}.
	const FCase Cases[] = {
		{"PreviewType", true, false, "a &lt;b&gt; &amp; &quot;c&quot;"},
		{"Square", true, true, nullptr},
		{"PreviewStaticMesh", false, false, nullptr},
		{"PreviewSkeletalMesh", true, false, "tip of PreviewSkeletalMesh"},
		{"RoleAnimData", true, false, "tip of RoleAnimData"},
		{"RoleAnimData.MaxWalkSpeed", true, false, "tip of RoleAnimData.MaxWalkSpeed"},
		{"RoleAnimData.MinWalkSpeed", false, false, nullptr},
		{"RoleAttribute", true, true, nullptr},
		{"RuntimeTransforms", true, false, "tip of RuntimeTransforms"},
		{"RuntimeActors", false, false, nullptr},
		{"Nothing", false, false, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		// The closing quote belongs to the search: without it RoleAnimData would also match
		// RoleAnimData.MaxWalkSpeed and be counted twice.
		const std::string Attribute = std::string("data-path=\"") + Case.Path + "\"";
		EXPECT_EQ(CountOf(Html, Attribute), Case.bInPage ? 1u : 0u);
		if (Case.bEmptySpace)
		{
			// An empty row: no name, value or tool tip of it is in the page.
			EXPECT_TRUE(Contains(Html, "<div class=\"row hidden\" data-kind=\"property\" " + Attribute + " data-visibility=\"Hidden\"></div>"));
			// The sample's tool tips and values read "tip of Square" and "value of Square", so one
			// search for the shared ending, with the attribute's closing quote, catches either.
			EXPECT_FALSE(Contains(Html, std::string("of ") + Case.Path + "\""));
		}
		if (Case.ToolTip)
		{
			EXPECT_TRUE(Contains(Html, Attribute + " title=\"" + Case.ToolTip + "\">"));
			// The cell shows the display value, while the full value goes into its tool tip.
			EXPECT_TRUE(Contains(Html, std::string("<span class=\"value\" title=\"value of ") + Case.Path + "\">shown " + Case.Path + "</span>"));
		}
	}
	// A category with nothing shown is left out; the advanced rows are folded in their category.
	EXPECT_FALSE(Contains(Html, "Hidden Things"));
	// Offsets in the text stand for order on the page. The loop above has already checked that
	// both paths below are present, so the comparisons only tell which side of the fold each is
	// on.
	const size_t Advanced = Html.find("<details class=\"advanced\">");
	ASSERT_NE(Advanced, std::string::npos);
	EXPECT_GT(Html.find("data-path=\"RuntimeTransforms\""), Advanced);
	EXPECT_LT(Html.find("data-path=\"PreviewSkeletalMesh\""), Advanced);
	EXPECT_EQ(Html.find("<details class=\"advanced\" open"), std::string::npos) << "advanced rows start folded";
}

TEST(ReportPanelTest, TextIsEscapedAndGroupsButtonsAndMembersKeepTheirPlace)
{
	const std::string Html = PanelHtml(MakeSamplePanel());
	EXPECT_TRUE(Contains(Html, "title=\"a &lt;b&gt; &amp; &quot;c&quot;\""));
	EXPECT_TRUE(Contains(Html, "<span class=\"name\">\xE9\xA2\x84\xE8\xA7\x88\xE7\x9A\x84\xE7\xB1\xBB\xE5\x9E\x8B</span>"));
	// The button shows its display name and keeps its plain name in the tool tip.
	EXPECT_TRUE(Contains(Html, "<span class=\"caption\" title=\"ClearPreviewActor\">\xE6\xB8\x85\xE9\x99\xA4\xE9\xA2\x84\xE8\xA7\x88" "Actor</span>"));
	// The group folds its rows and starts open, as it was drawn expanded; the struct row folds its
	// members under it.
	const size_t Group = Html.find("data-kind=\"group\" data-name=\"Role\"");
	const size_t Anim = Html.find("data-path=\"RoleAnimData\"");
	const size_t Member = Html.find("data-path=\"RoleAnimData.MaxWalkSpeed\"");
	ASSERT_NE(Group, std::string::npos);
	EXPECT_LT(Group, Anim);
	EXPECT_LT(Anim, Member);
	EXPECT_TRUE(Contains(Html, "<details class=\"node\" open><summary class=\"row group\" data-kind=\"group\" data-name=\"Role\">"));
	// A value shown for several different objects.
	FDetailsViewDrawing Multiple = MakeSamplePanel();
	// The first row is PreviewType, which would otherwise read "shown PreviewType". The flag
	// replaces both the shown text and the tool tip.
	Multiple.Categories[0].Rows[0].bMultipleValues = true;
	EXPECT_TRUE(Contains(PanelHtml(Multiple), "<span class=\"value\" title=\"Multiple Values\">Multiple Values</span>"));
	// A panel without a category says so instead of drawing nothing.
	EXPECT_TRUE(Contains(PanelHtml(FDetailsViewDrawing()), "The panel shows no rows."));
}

// An empty fixture gives these tests a suite name of their own, which also becomes part of each
// test's folder name.
class VaroEditorReportTest : public FInTemporaryFolder
{
};

TEST_F(VaroEditorReportTest, ThePageHoldsThePlanEverySpawnerAndItsUnits)
{
	MakeSmallPlanLevel("Small.t3d");
	// The bytes are taken before the command runs, so that the comparison afterwards can show the
	// level was left alone.
	const std::string Level = ReadBytes("Small.t3d");
	const FEditorRun Run = RunEditor({"report", "Small.t3d"});
	ASSERT_EQ(Run.ExitCode, Exit_Success) << Run.Err;
	EXPECT_EQ(Run.Out, "wrote the report of Small.t3d to Small.html\n");
	EXPECT_EQ(ReadBytes("Small.t3d"), Level) << "report changes no level";
	const std::string Html = ReadBytes("Small.html");

	// Searching backwards from position 0 can match only at the very start, so this is a test of
	// how the page begins. The character set has to come early for the browser to read the names
	// as UTF-8.
	EXPECT_EQ(Html.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n", 0), 0u);
	// The plan inline, drawn as plan draws it.
	const FEditorRun Plan = RunEditor({"plan", "Small.t3d"});
	// The plan command prints its picture when no file is named. Anything before the svg tag is
	// cut off, and the rest must occur in the page byte for byte.
	const std::string Svg = Plan.Out.substr(Plan.Out.find("<svg"));
	EXPECT_TRUE(Contains(Html, Svg));
	// Self-contained: nothing fetched, nothing run.
	for (const char* Outside : {"<script", "src=", "<link", "http://", "https://", "url("})
	{
		// Namespace declarations look like web addresses but are only names that a browser does
		// not fetch. They are removed first, so that whatever address remains is a real reference.
		const std::string Page = std::regex_replace(Html, std::regex("xmlns(:xlink)?=\"http://www.w3.org/[^\"]*\""), "");
		EXPECT_FALSE(Contains(Page, Outside)) << Outside;
	}
	for (const char* Spawner : {"Squad", "Ring", "Wedge"})
	{
		SCOPED_TRACE(Spawner);
		EXPECT_EQ(CountOf(Html, std::string("data-spawner=\"") + Spawner + "\""), 1u);
	}
	EXPECT_EQ(CountOf(Html, "<div class=\"panel\">"), 3u);
	// Squad's six entries, the last one None; Wedge's three and its extra slot.
	EXPECT_TRUE(Contains(Html, "<tr><td>RuntimeStaticMeshActors(5)</td><td>None</td><td></td><td class=\"number\"></td>"));
	// Entries are numbered from zero, so index 2 is the last of Wedge's three, just as index 5
	// above is Squad's sixth.
	EXPECT_TRUE(Contains(Html, "<td>RuntimeActors(2)</td>"));
	EXPECT_TRUE(Contains(Html, "<td class=\"number\">(-60, 700, 0)</td><td class=\"number\">-90</td>"));
	// Four stored slots less three actors leaves one without an actor.
	EXPECT_TRUE(Contains(Html, "<p class=\"note slots\">4 stored slots (RuntimeTransforms), 1 without an actor.</p>"));
	EXPECT_TRUE(Contains(Html, "None: the level reads without a warning."));
}

TEST_F(VaroEditorReportTest, EachSpawnersPanelHasTheEditorModulesLayout)
{
	MakeSmallPlanLevel("Small.t3d");
	ASSERT_EQ(RunEditor({"report", "Small.t3d"}).ExitCode, Exit_Success);
	const std::string Html = ReadBytes("Small.html");
	// The section of each spawner, from its heading to the next.
	const auto Section = [&Html](const std::string& Spawner) {
		const size_t Begin = Html.find("data-spawner=\"" + Spawner + "\"");
		return Begin == std::string::npos ? std::string() : Html.substr(Begin, Html.find("</section>", Begin) - Begin);
	};
	struct FCase
	{
		const char* Spawner;
		const char* Shown;     // the preview row its PreviewType keeps
		const char* Collapsed; // the one it leaves out
	};
	for (const FCase& Case : {FCase{"Squad", "PreviewStaticMesh", "PreviewSkeletalMesh"},
			 FCase{"Ring", "PreviewSkeletalMesh", "PreviewStaticMesh"}, FCase{"Wedge", "PreviewActorClass", "PreviewStaticMesh"}})
	{
		SCOPED_TRACE(Case.Spawner);
		const std::string Panel = Section(Case.Spawner);
		ASSERT_FALSE(Panel.empty());
		EXPECT_FALSE(Contains(Panel, "The panel shows no rows."));
		// In a Visible row the tool tip follows the path directly, while a Hidden row has its
		// visibility there, so this match also proves that the row is shown.
		EXPECT_TRUE(Contains(Panel, std::string("data-path=\"") + Case.Shown + "\" title="));
		EXPECT_FALSE(Contains(Panel, std::string("data-path=\"") + Case.Collapsed + "\""));
		// No spawn tag on any of them: Square keeps its place, empty.
		EXPECT_TRUE(Contains(Panel, "<div class=\"row hidden\" data-kind=\"property\" data-path=\"Square\" data-visibility=\"Hidden\"></div>"));
		// The buttons by their display names.
		EXPECT_TRUE(Contains(Panel, "<span class=\"caption\" title=\"ClearPreviewActor\">\xE6\xB8\x85\xE9\x99\xA4\xE9\xA2\x84\xE8\xA7\x88" "Actor</span>"));
	}
}

TEST_F(VaroEditorReportTest, TheLevelsWarningsAreListedEscaped)
{
	MakeSmallPlanLevel("Small.t3d");
	std::string Text = ReadBytes("Small.t3d");
	const size_t End = Text.find("End Level");
	ASSERT_NE(End, std::string::npos);
	// The block goes in before the level's end so that it is read as one of its actors. Its class
	// name carries the characters HTML treats specially, which brings them into the warning.
	Text.insert(End, "Begin Actor Class=/Script/Nowhere.Thing<&> Name=Thing_0\r\nEnd Actor\r\n");
	WriteBytes("Small.t3d", Text);
	// The test does not create the Pages folder, so the command has to, and the space in the file
	// name must survive as well.
	const FEditorRun Run = RunEditor({"report", "Small.t3d", "--out", "Pages/Small report.html"});
	ASSERT_EQ(Run.ExitCode, Exit_Success) << Run.Err;
	ASSERT_FALSE(Run.Err.empty()) << "the reader's warning is printed as well";
	const std::string Html = ReadBytes("Pages/Small report.html");
	const size_t List = Html.find("<ul class=\"warnings\">\n<li>Small.t3d:");
	ASSERT_NE(List, std::string::npos) << Html.substr(0, 400);
	EXPECT_TRUE(Contains(Html, "Nowhere.Thing&lt;&amp;&gt;"));
	// Both forms are checked because an escaped copy in one place would not rule out a raw one
	// elsewhere.
	EXPECT_FALSE(Contains(Html, "Nowhere.Thing<&>"));
	EXPECT_TRUE(Contains(Html, "Kept as text and saved back unchanged: 1 actor block"));
}

TEST_F(VaroEditorReportTest, MistakesAreReportedAndNothingIsWritten)
{
	MakeSmallPlanLevel("Small.t3d");
	const std::string Level = ReadBytes("Small.t3d");
	// Each case gives a label, the arguments, the exit code and a piece of the error text.
	// Mistakes in the command line itself give Exit_Usage, a --project that is no folder among
	// them. A level that cannot be read or would be overwritten gives Exit_Failure.
	ExpectEachRefused({
		{"no level", {"report"}, Exit_Usage, "expected LEVEL"},
		{"empty --out", {"report", "Small.t3d", "--out="}, Exit_Usage, "--out needs a file name"},
		{"unknown option", {"report", "Small.t3d", "--actor", "Squad"}, Exit_Usage, "unknown option '--actor'"},
		{"missing level", {"report", "Missing.t3d"}, Exit_Failure, "Missing.t3d"},
		{"missing project", {"report", "Small.t3d", "--project", "NoSuchFolder"}, Exit_Usage, "--project NoSuchFolder is not a folder"},
		{"over the level itself", {"report", "Small.t3d", "--out", "Small.t3d"}, Exit_Failure,
			"will not write over the level Small.t3d itself"},
	});
	// The last case names the level as its own output, so its bytes are compared and not just its
	// existence.
	EXPECT_EQ(ReadBytes("Small.t3d"), Level);
	// These are the names the page would get by default from the two levels used above.
	EXPECT_FALSE(std::filesystem::exists("Small.html"));
	EXPECT_FALSE(std::filesystem::exists("Missing.html"));
}

TEST_F(VaroEditorReportTest, TheDemoWritesItsReportBesideItsLevelAndSaysWhere)
{
	const FEditorRun Demo = RunEditor({"demo", "--out", "Levels/Mine.t3d"});
	ASSERT_EQ(Demo.ExitCode, Exit_Success) << Demo.Err;
	EXPECT_TRUE(Contains(Demo.Out, "   its report page, to open in a browser: Levels/Mine.html\n")) << Demo.Out;
	const std::string Html = ReadBytes("Levels/Mine.html");
	// The title has the level's file name without its folder.
	EXPECT_TRUE(Contains(Html, "<title>Report of Mine.t3d</title>"));
	EXPECT_EQ(CountOf(Html, "<div class=\"panel\">"), 1u);
	// The demo clears its preview: the square's hundred slots are empty marks.
	EXPECT_EQ(CountOf(Html, "<use xlink:href=\"#slot\" x="), 100u);
	// This run uses another level name, so the path it reports cannot be left over from the first
	// run.
	const FEditorRun Json = RunEditor({"demo", "--json", "--out", "Levels/Json.t3d"});
	EXPECT_TRUE(Contains(Json.Out, "\"reportFile\": \"Levels/Json.html\"")) << Json.Out;
}
