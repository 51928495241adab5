// The report page opened in a real browser: the DOM it builds (every preview's glyph, every
// spawner's panel, UTF-8 text), the rendered heights of Hidden and Collapsed rows, and a screenshot
// of the demo's report that shows its formation where the plan is.
#include "Commands/PlanPicture.h"
#include "Commands/ReportPage.h"
#include "EditorRun.h"
#include "PlanBrowser.h"
#include "PlanLevels.h"
#include "ReportPanels.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
	// A copy of the page with a script that writes what it measures into the DOM; the page itself
	// has no script.
	void WriteMeasuredCopy(const std::string& Page, const std::string& Copy, const std::string& Script)
	{
		std::string Html = VaroTest::ReadBytes(Page);
		// The search runs from the end, so the script lands just before the closing tag that
		// really ends the page. By then every element it measures has been parsed.
		const size_t End = Html.rfind("</body>");
		ASSERT_NE(End, std::string::npos);
		// The script runs inside a function of its own, which keeps its variables out of the
		// page's globals. The entries are joined with spaces and padded with one at each end,
		// giving " a=1 b=2 ", so even the first and last names have a space on both sides. That
		// tells row_height apart from square_row_height.
		Html.insert(End, "<script>\n(function () {\nvar out = [];\nfunction put(name, value) { out.push(name + '=' + value); }\n" + Script
				+ "\ndocument.body.setAttribute('data-measured', ' ' + out.join(' ') + ' ');\n})();\n</script>\n");
		ASSERT_TRUE(VaroTest::WriteBytes(Copy, Html));
	}
} // namespace

// Adds a way to read layout to the browser fixture. Heights and gaps exist only once the browser
// has laid the page out, so a script measures them there and leaves them in an attribute of the
// body, where the dumped DOM carries them back as text.
class VaroEditorReportInBrowserTest : public FInBrowser
{
protected:
	// The DOM of Page with Script run in it after load.
	std::string MeasureDom(const std::string& Page, const std::string& Script)
	{
		// The copy has one fixed name in the working directory, so a second call in the same test
		// replaces the first. A page from a deeper folder can be measured here too, because the
		// report refers to no other file by a relative path.
		WriteMeasuredCopy(Page, "Measured.html", Script);
		const FBrowserRun Run = Browser.DumpDom("Measured.html", Folder / "measured");
		// These checks are EXPECT because gtest's fatal assertions return without a value and so
		// cannot be used in a function that returns a string.
		EXPECT_TRUE(Run.Succeeded()) << Run.Err;
		EXPECT_NE(Run.Out.find("data-measured"), std::string::npos) << "the measuring script did not run:\n" << Run.Out.substr(0, 3000);
		return Run.Out;
	}
};

TEST_F(VaroEditorReportInBrowserTest, TheDomHoldsEveryPreviewAndEverySpawnersPanel)
{
	MakeSmallPlanLevel("Small.t3d");
	const FEditorRun Report = RunEditor({"report", "Small.t3d"});
	ASSERT_EQ(Report.ExitCode, Exit_Success) << Report.Err;
	// Without --out the report takes the level's name with the extension html. In the script, each
	// gap is the top of one row minus the bottom of the row before it, so 0 means that the two
	// touch.
	const std::string Dom = MeasureDom("Small.html", R"(
put('charset', document.characterSet);
put('units', document.querySelectorAll('#plan g.units use').length);
put('slots', document.querySelectorAll('#plan g.slots use').length);
var sections = document.querySelectorAll('section.spawner');
put('spawners', sections.length);
var panels = 0, tables = 0;
for (var i = 0; i < sections.length; ++i) {
  if (sections[i].querySelector('.panel')) ++panels;
  var table = sections[i].querySelector('table.units');
  if (table) tables += table.querySelectorAll('tbody tr').length;
}
put('panels', panels);
put('unit_rows', tables);
var plan = document.querySelector('#plan svg').getBoundingClientRect();
put('plan_width', document.querySelector('#plan svg').clientWidth);
put('plan_height', Math.round(plan.height));
// The editor module's rules on Squad's panel: no spawn tag, so Square is Hidden between its
// neighbours; static meshes previewed, so the skeletal-mesh row is Collapsed. Ring previews
// skeletal meshes.
function row(spawner, path) {
  return document.querySelector('section[data-spawner="' + spawner + '"] [data-path="' + path + '"]');
}
var square = row('Squad', 'Square'), before = row('Squad', 'SpawnContainer'), after = row('Squad', 'RoleContainer');
put('square_height', square.getBoundingClientRect().height);
put('row_height', before.getBoundingClientRect().height);
put('square_after_its_neighbour', square.getBoundingClientRect().top - before.getBoundingClientRect().bottom);
put('next_after_square', after.getBoundingClientRect().top - square.getBoundingClientRect().bottom);
put('square_text_length', square.textContent.length);
put('squad_skeletal', row('Squad', 'PreviewSkeletalMesh') ? 'present' : 'absent');
put('ring_skeletal', row('Ring', 'PreviewSkeletalMesh') ? row('Ring', 'PreviewSkeletalMesh').getBoundingClientRect().height : 'absent');
put('ring_static', row('Ring', 'PreviewStaticMesh') ? 'present' : 'absent');
)");
	EXPECT_EQ(Measured(Dom, "charset"), "UTF-8");
	// 11 previews of 3 spawners; the units tables list their 12 entries (Squad's last is None).
	EXPECT_EQ(Measured(Dom, "units"), "11");
	EXPECT_EQ(Measured(Dom, "slots"), "2");
	EXPECT_EQ(Measured(Dom, "spawners"), "3");
	// This counts the sections that hold a panel, not the panels themselves, so 3 means that no
	// spawner is without one.
	EXPECT_EQ(Measured(Dom, "panels"), "3");
	// Squad's six entries and Wedge's three leave three for Ring: 6 + 3 + 3 = 12. That is one more
	// than the glyphs, because an entry of None gets a table row but no preview in the plan.
	EXPECT_EQ(Measured(Dom, "unit_rows"), "12");
	EXPECT_EQ(Measured(Dom, "plan_width"), "1000");
	EXPECT_NE(Measured(Dom, "plan_height"), "0");

	// The height of an ordinary visible row is the yardstick for the others, so the test depends
	// on no particular font or pixel size.
	const std::string Row = Measured(Dom, "row_height");
	// If rows had no height at all, the comparisons below would hold for the wrong reason.
	EXPECT_NE(Row, "0");
	EXPECT_EQ(Measured(Dom, "square_height"), Row) << "a Hidden row keeps a row's height";
	// Together with the equal height, the two zero gaps show that Square fills exactly one row
	// between its neighbours, with no extra margin.
	EXPECT_EQ(Measured(Dom, "square_after_its_neighbour"), "0");
	EXPECT_EQ(Measured(Dom, "next_after_square"), "0");
	EXPECT_EQ(Measured(Dom, "square_text_length"), "0") << "and shows nothing";
	// The script reports absent when the query finds no element, so a Collapsed row is left out of
	// the DOM and not merely hidden by a style.
	EXPECT_EQ(Measured(Dom, "squad_skeletal"), "absent") << "a Collapsed row takes no space";
	// Ring is the mirror image of Squad: its skeletal-mesh row is a full row and its static-mesh
	// row is gone.
	EXPECT_EQ(Measured(Dom, "ring_skeletal"), Row);
	EXPECT_EQ(Measured(Dom, "ring_static"), "absent");
}

TEST_F(VaroEditorReportInBrowserTest, AHiddenRowTakesARowsHeightAndACollapsedOneNone)
{
	// This report is built in memory with one spawner, so the rows under test come from the sample
	// panel and not from a level or the editor module's rules.
	FLevelReport Report;
	Report.Title = "Panel.t3d";
	FReportSpawner& Spawner = Report.Spawners.emplace_back();
	Spawner.Name = "Squad";
	Spawner.Panel = MakeSamplePanel();
	std::string Html;
	WriteReportHtml(Report, Html);
	WriteBytes("Panel.html", Html);

	// The script reads the advanced section's height, opens it and reads it again. Asking for a
	// bounding box makes the browser bring the layout up to date, so the second reading is of the
	// opened section.
	const std::string Dom = MeasureDom("Panel.html", R"(
function box(path) {
  var row = document.querySelector('[data-path="' + path + '"]');
  return row ? row.getBoundingClientRect() : null;
}
var visible = box('PreviewType'), hidden = box('Square'), next = box('PreviewSkeletalMesh');
put('visible_height', visible.height);
put('hidden_height', hidden.height);
put('hidden_top_gap', hidden.top - visible.bottom);
put('next_top_gap', next.top - hidden.bottom);
put('collapsed', box('PreviewStaticMesh') ? 'present' : 'absent');
put('collapsed_member', box('RoleAnimData.MinWalkSpeed') ? 'present' : 'absent');
var member = box('RoleAnimData.MaxWalkSpeed'), attribute = box('RoleAttribute');
put('hidden_in_group_height', attribute.height);
put('member_height', member.height);
var advanced = document.querySelector('details.advanced');
put('advanced_height_folded', advanced.getBoundingClientRect().height);
advanced.open = true;
put('advanced_height_open', advanced.getBoundingClientRect().height);
put('button', document.querySelector('.row.button .caption').textContent);
put('name', document.querySelector('[data-path="PreviewType"] .name').textContent);
)");
	const std::string Row = Measured(Dom, "visible_height");
	EXPECT_NE(Row, "0");
	EXPECT_EQ(Measured(Dom, "hidden_height"), Row) << "a Hidden row is as tall as a row";
	// This row and the next lie inside a group that the sample draws expanded, so they are laid
	// out without a click.
	EXPECT_EQ(Measured(Dom, "hidden_in_group_height"), Row);
	EXPECT_EQ(Measured(Dom, "member_height"), Row);
	EXPECT_EQ(Measured(Dom, "hidden_top_gap"), "0");
	EXPECT_EQ(Measured(Dom, "next_top_gap"), "0") << "the Collapsed row between takes no space";
	EXPECT_EQ(Measured(Dom, "collapsed"), "absent");
	EXPECT_EQ(Measured(Dom, "collapsed_member"), "absent");
	// Folded, the advanced section is its toggle's row; open, it adds its one shown row.
	EXPECT_EQ(Measured(Dom, "advanced_height_folded"), Row) << "advanced rows start behind their toggle";
	// The heights are compared as text, so they must be whole pixels: a row of 24 must give 24
	// folded and 48 open. The section holds two rows, but RuntimeActors is Collapsed and adds
	// nothing.
	EXPECT_EQ(Measured(Dom, "advanced_height_open"), std::to_string(2 * std::stoi(Row)));
	// The literal is split before Actor because a hex escape takes in every hex digit that follows
	// it, and the A would otherwise become part of the last byte.
	EXPECT_EQ(Measured(Dom, "button"), "\xE6\xB8\x85\xE9\x99\xA4\xE9\xA2\x84\xE8\xA7\x88" "Actor");
	EXPECT_EQ(Measured(Dom, "name"), "\xE9\xA2\x84\xE8\xA7\x88\xE7\x9A\x84\xE7\xB1\xBB\xE5\x9E\x8B");
}

TEST_F(VaroEditorReportInBrowserTest, TheDemosReportShowsItsFormationWhereThePlanIs)
{
	const FEditorRun Demo = RunEditor({"demo"});
	ASSERT_EQ(Demo.ExitCode, Exit_Success) << Demo.Err;
	const std::string Page = "Saved/Levels/Demo.html";
	ASSERT_TRUE(std::filesystem::exists(Page));

	// The edges are rounded to whole pixels because they later serve as the box in which the
	// screenshot's pixels are counted.
	const std::string Dom = MeasureDom(Page, R"(
var plan = document.querySelector('#plan svg').getBoundingClientRect();
put('left', Math.round(plan.left)); put('top', Math.round(plan.top));
put('right', Math.round(plan.right)); put('bottom', Math.round(plan.bottom));
put('panels', document.querySelectorAll('section.spawner .panel').length);
put('square_row_height', document.querySelector('section.spawner [data-path="Square"]').getBoundingClientRect().height);
put('square_row_hidden', document.querySelector('section.spawner [data-path="Square"]').classList.contains('hidden'));
)");
	EXPECT_EQ(Measured(Dom, "panels"), "1");
	// The demo added the spawn tag: its panel shows the Square row.
	EXPECT_EQ(Measured(Dom, "square_row_hidden"), "false");
	EXPECT_NE(Measured(Dom, "square_row_height"), "0");
	const int Left = std::stoi(Measured(Dom, "left"));
	const int Top = std::stoi(Measured(Dom, "top"));
	const int Right = std::stoi(Measured(Dom, "right"));
	const int Bottom = std::stoi(Measured(Dom, "bottom"));
	// A plan of at least 501 by 501 pixels has 251001 of them, so the 2000 coloured pixels asked
	// for below are under one in a hundred.
	ASSERT_GT(Right - Left, 500);
	ASSERT_GT(Bottom - Top, 500);

	// The picture starts at the page's top left corner and runs 40 pixels past the plan's right
	// and bottom edges, so the measured coordinates apply to it unchanged.
	const int Width = Right + 40;
	const int Height = Bottom + 40;
	FRgbaImage Image;
	// A fatal failure inside a helper ends only the helper. This wrapper ends the test as well,
	// before pixels are counted in an image that was never filled.
	ASSERT_NO_FATAL_FAILURE(TakeScreenshot(Page, Width, Height, Image));
	// The demo previews skeletal meshes and clears them: its 100 slots are rings of that colour,
	// inside the plan and nowhere above it.
	const char* Colour = GetPlanKindColour(EPlanUnitKind::SkeletalMesh);
	// Over 2000 pixels for 100 slots is an average of more than 20 for each ring.
	EXPECT_GT(CountPixelsNear(Image, Colour, 40, Left, Top, Right, Bottom), 2000);
	EXPECT_EQ(CountPixelsNear(Image, Colour, 40, 0, 0, Width, Top), 0);
	// More than half of the plan must stay white: for a box of 1000 by 600, more than 300000
	// pixels. A plan flooded with the slot colour would pass the first count but not this one.
	EXPECT_GT(CountPixelsNear(Image, "#ffffff", 2, Left, Top, Right, Bottom), (Right - Left) * (Bottom - Top) / 2) << "not all colour";
}
