// The plan picture opened in a real browser: it parses, every preview is drawn inside the plan,
// and the screenshot shows the kinds' colours where the plan is.
#include "EditorRun.h"
#include "PlanBrowser.h"
#include "PlanLevels.h"
#include "TemporaryFolder.h"
#include "TextChecks.h"

#include "Commands/PlanPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>

namespace
{
	using VaroTest::CountOf;

	// Measures what the browser laid out: every glyph of a group of the plan drawn with a size, and
	// inside the plan's frame.
	const char* const PlanMeasuringScript = R"(<script><![CDATA[
(function () {
  var frame = document.querySelector('rect.frame').getBoundingClientRect();
  var text = '';
  ['units', 'slots', 'others', 'spawner'].forEach(function (name) {
    var uses = document.querySelectorAll('g.' + name + ' use');
    var drawn = 0, inside = 0;
    for (var i = 0; i < uses.length; ++i) {
      var box = uses[i].getBoundingClientRect();
      if (box.width > 0 && box.height > 0) {
        ++drawn;
        var x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
        if (x > frame.left && x < frame.right && y > frame.top && y < frame.bottom) ++inside;
      }
    }
    text += ' ' + name + '=' + uses.length + ' ' + name + '_drawn=' + drawn + ' ' + name + '_inside=' + inside;
  });
  document.documentElement.setAttribute('data-measured', text + ' ');
})();
]]></script>
)";
} // namespace

class VaroEditorPlanInBrowserTest : public FInBrowser
{
protected:
	void SetUp() override
	{
		FInBrowser::SetUp();
		if (IsSkipped() || HasFatalFailure())
		{
			return;
		}
		MakeSmallPlanLevel("Small.t3d");
		const FEditorRun Plan = RunEditor({"plan", "Small.t3d", "--out", "Small.svg"});
		ASSERT_EQ(Plan.ExitCode, Exit_Success) << Plan.Err;
	}
};

TEST_F(VaroEditorPlanInBrowserTest, EveryPreviewIsDrawnInsideThePlan)
{
	// The picture as it is: the browser's XML parser takes it.
	const FBrowserRun Plain = Browser.DumpDom("Small.svg", Folder / "plain");
	ASSERT_TRUE(Plain.Succeeded()) << Plain.Err;
	EXPECT_EQ(Plain.Out.find("parsererror"), std::string::npos) << Plain.Out.substr(0, 2000);
	EXPECT_EQ(CountOf(Plain.Out, "<script"), 0u);
	for (const char* Name : {">Squad</text>", ">Ring</text>", ">Wedge</text>"})
	{
		EXPECT_EQ(CountOf(Plain.Out, Name), 1u) << Name;
	}

	// A copy with a script that measures the layout.
	std::string Svg = ReadBytes("Small.svg");
	Svg.insert(Svg.rfind("</svg>"), PlanMeasuringScript);
	WriteBytes("Measured.svg", Svg);
	const FBrowserRun Run = Browser.DumpDom("Measured.svg", Folder / "measured");
	ASSERT_TRUE(Run.Succeeded()) << Run.Err;
	ASSERT_NE(Run.Out.find("data-measured"), std::string::npos) << "the measuring script did not run:\n" << Run.Out.substr(0, 2000);
	struct FGroup
	{
		const char* Name;
		int Count;
	};
	// The small level's 11 previews, 2 empty slots, 2 other actors and 3 spawners.
	for (const FGroup& Group : {FGroup{"units", 11}, FGroup{"slots", 2}, FGroup{"others", 2}, FGroup{"spawner", 3}})
	{
		SCOPED_TRACE(Group.Name);
		const std::string Count = std::to_string(Group.Count);
		EXPECT_EQ(Measured(Run.Out, Group.Name), Count);
		EXPECT_EQ(Measured(Run.Out, std::string(Group.Name) + "_drawn"), Count);
		EXPECT_EQ(Measured(Run.Out, std::string(Group.Name) + "_inside"), Count);
	}
}

TEST_F(VaroEditorPlanInBrowserTest, TheScreenshotShowsEachKindWhereThePlanIs)
{
	const std::string Svg = ReadBytes("Small.svg");
	std::smatch Size;
	ASSERT_TRUE(std::regex_search(Svg, Size, std::regex("<svg [^>]*width=\"([0-9]+)\" height=\"([0-9]+)\"")));
	const int Width = std::stoi(Size[1]);
	const int Height = std::stoi(Size[2]);
	std::smatch Plan;
	ASSERT_TRUE(std::regex_search(Svg, Plan, std::regex("<svg x=\"0\" y=\"([0-9]+)\" width=\"[0-9]+\" height=\"([0-9]+)\"")));
	const int PlanTop = std::stoi(Plan[1]);
	const int PlanBottom = PlanTop + std::stoi(Plan[2]);

	FRgbaImage Image;
	ASSERT_NO_FATAL_FAILURE(TakeScreenshot("Small.svg", Width, Height, Image));

	// Each kind's glyphs cover a few hundred pixels at this scale; the plan is mostly white.
	for (const EPlanUnitKind Kind : {EPlanUnitKind::StaticMesh, EPlanUnitKind::SkeletalMesh, EPlanUnitKind::ActorClass})
	{
		SCOPED_TRACE(GetPlanKindName(Kind));
		EXPECT_GT(CountPixelsNear(Image, GetPlanKindColour(Kind), 24, 0, PlanTop, Width, PlanBottom), 150);
		EXPECT_EQ(CountPixelsNear(Image, GetPlanKindColour(Kind), 24, 0, 0, Width, PlanTop), 0) << "above the plan";
	}
	const int White = CountPixelsNear(Image, "#ffffff", 2, 0, PlanTop, Width, PlanBottom);
	EXPECT_GT(White, Width * (PlanBottom - PlanTop) / 2);
}

// Without a browser the tests say where they looked; in CI that is a failure, not a skip.
class VaroEditorBrowserSettingTest : public FInTemporaryFolder
{
};

TEST_F(VaroEditorBrowserSettingTest, ABrowserThatIsNotThereIsNamedAndCiIsTold)
{
	const auto Saved = [](const char* Name) {
		const char* Value = std::getenv(Name);
		return Value ? std::optional<std::string>(Value) : std::nullopt;
	};
	const std::optional<std::string> Chromium = Saved("VARO_CHROMIUM");
	const std::optional<std::string> Ci = Saved("CI");

	WriteBytes("not-a-browser", "plain text");
	const std::string NotABrowser = (Folder / "not-a-browser").string();
	::setenv("VARO_CHROMIUM", NotABrowser.c_str(), 1);
	const FHeadlessBrowser Browser;
	EXPECT_FALSE(Browser.IsFound());
	EXPECT_NE(Browser.GetWhereLooked().find("VARO_CHROMIUM names '" + NotABrowser + "', which is not an executable file"),
		std::string::npos)
		<< Browser.GetWhereLooked();

	struct FCase
	{
		const char* Value; // null: not set
		bool bCi;
	};
	for (const FCase& Case : {FCase{"true", true}, FCase{"1", true}, FCase{"false", false}, FCase{"0", false}, FCase{"", false},
			 FCase{nullptr, false}})
	{
		SCOPED_TRACE(Case.Value ? Case.Value : "(not set)");
		Case.Value ? ::setenv("CI", Case.Value, 1) : ::unsetenv("CI");
		EXPECT_EQ(FHeadlessBrowser::IsContinuousIntegration(), Case.bCi);
	}

	Chromium ? ::setenv("VARO_CHROMIUM", Chromium->c_str(), 1) : ::unsetenv("VARO_CHROMIUM");
	Ci ? ::setenv("CI", Ci->c_str(), 1) : ::unsetenv("CI");
}
