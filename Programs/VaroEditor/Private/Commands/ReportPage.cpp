/*
 * Gathers what the report says about a level and renders it as one HTML string. GatherLevelReport
 * builds the plan first and derives a spawner entry from each of the plan's spawners; the caller
 * then fills in the warnings and the drawn panels, and WriteReportHtml turns the whole into
 * markup. The Append functions add to the end of a shared output string, and text from the level
 * is escaped at the point where it is written, so the report structures hold plain text.
 */
#include "Commands/ReportPage.h"

#include "Host/LevelText.h"
#include "TextConversion.h"

#include "Animation/SkeletalMeshActor.h"
#include "Engine/StaticMeshActor.h"
#include "GameFramework/Actor.h"
#include "Queue/BaseSpawn.h"

namespace
{
	// Returns the escaped text by value so that it can stand inside a concatenation. The result
	// fits both element text and quoted attributes, since quotes are escaped as well.
	std::string Escaped(std::string_view Text)
	{
		std::string Out;
		AppendEscapedMarkup(Out, Text);
		return Out;
	}

	std::string Escaped(const FString& Text)
	{
		return Escaped(ToStdString(Text));
	}

	// One decimal at most: 150.0 gives "150" and 12.5 gives "12.5".
	std::string NumberText(double Value)
	{
		std::string Out;
		AppendPlanNumber(Out, Value, 1);
		return Out;
	}

	// A template because the three Runtime arrays hold different pointer types, and a TArray of a
	// derived class does not convert to a TArray of AActor pointers. Entries are labelled by array
	// and index, such as "RuntimeActors(2)".
	template <typename TActor>
	void AddUnits(FReportSpawner& Spawner, const char* ArrayName, const TArray<TActor*>& Entries)
	{
		for (int32 Index = 0; Index < Entries.Num(); ++Index)
		{
			// The row is added before the entry is checked, so an invalid entry still gets its
			// line and the table shows the array's gaps.
			FReportUnit& Unit = Spawner.Units.emplace_back();
			Unit.Entry = std::string(ArrayName) + "(" + std::to_string(Index) + ")";
			const AActor* Actor = Entries[Index];
			// IsValid also rejects actors already marked for destruction, not just null. Such a
			// row names the actor "None" and gets no class, location or yaw.
			if (!IsValid(Actor))
			{
				Unit.Actor = "None";
				continue;
			}
			const FTransform Transform = Actor->GetActorTransform();
			const FVector Location = Transform.GetLocation();
			Unit.Actor = ToStdString(Actor->GetName());
			Unit.ClassPath = ToStdString(Actor->GetClass()->GetPathName());
			Unit.Location = "(" + NumberText(Location.X) + ", " + NumberText(Location.Y) + ", " + NumberText(Location.Z) + ")";
			// The yaw is computed back from the transform's quaternion, so an actor turned by 270
			// degrees reads as -90.
			Unit.Yaw = NumberText(Transform.Rotator().Yaw);
		}
	}

	// ---- the panel --------------------------------------------------------------------------------

	bool IsCollapsed(const FDetailNodeDrawing& Node)
	{
		return Node.Visibility == EVisibility::Collapsed;
	}

	bool IsHidden(const FDetailNodeDrawing& Node)
	{
		return Node.Visibility == EVisibility::Hidden;
	}

	// Decides whether a row folds. A Hidden child counts as shown because it still takes up the
	// height of a row; a Collapsed one takes no space, so a parent with nothing but collapsed
	// children is drawn as a plain row.
	bool HasShownChildren(const FDetailNodeDrawing& Node)
	{
		for (const FDetailNodeDrawing& Child : Node.Children)
		{
			if (!IsCollapsed(Child))
			{
				return true;
			}
		}
		return false;
	}

	const char* KindName(EDetailNodeKind::Type Kind)
	{
		switch (Kind)
		{
		case EDetailNodeKind::Group:
			return "group";
		case EDetailNodeKind::Button:
			return "button";
		case EDetailNodeKind::Custom:
			return "custom";
		default:
			return "property";
		}
	}

	// The attributes that say which node a row is: its kind and its path or name.
	std::string NodeAttributes(const FDetailNodeDrawing& Node)
	{
		std::string Out = std::string(" data-kind=\"") + KindName(Node.Kind) + "\"";
		// A property is identified by its path, while groups, buttons and custom rows go by their
		// name.
		if (Node.Kind == EDetailNodeKind::Property)
		{
			Out += " data-path=\"" + Escaped(Node.Path) + "\"";
		}
		else
		{
			Out += " data-name=\"" + Escaped(Node.Name) + "\"";
		}
		return Out;
	}

	// The two columns of a property, group or custom row.
	std::string RowColumns(const FDetailNodeDrawing& Node)
	{
		std::string Name;
		std::string Value;
		std::string ValueTitle;
		if (Node.bHasHeader)
		{
			// A header column has three cases: marked empty, it stays blank; without text, the
			// name falls back to the node's display name; otherwise its own text is shown. The
			// value column has no such fallback.
			Name = Node.HeaderName.bEmpty ? std::string() : Escaped(Node.HeaderName.Text.IsEmpty() ? Node.DisplayName : Node.HeaderName.Text);
			Value = Node.HeaderValue.bEmpty ? std::string() : Escaped(Node.HeaderValue.Text);
			// The tooltip carries the node's own value even where the header draws something else
			// in the column.
			ValueTitle = Escaped(Node.Value);
		}
		else
		{
			Name = Escaped(Node.DisplayName);
			if (Node.Kind == EDetailNodeKind::Property)
			{
				// The readable form wins over the stored one: with DisplayValue "Static Mesh" and
				// Value "StaticMesh" the column shows the first and the tooltip the second.
				// Several differing values show the fixed text in both places.
				Value = Node.bMultipleValues ? std::string("Multiple Values")
											 : Escaped(Node.DisplayValue.IsEmpty() ? Node.Value : Node.DisplayValue);
				ValueTitle = Node.bMultipleValues ? std::string("Multiple Values") : Escaped(Node.Value);
			}
		}
		std::string Out = "<span class=\"name\">" + Name + "</span>";
		// A group row has the name column alone, so a value found in its header is dropped here.
		if (Node.Kind != EDetailNodeKind::Group)
		{
			Out += "<span class=\"value\"";
			if (!ValueTitle.empty())
			{
				Out += " title=\"" + ValueTitle + "\"";
			}
			Out += ">" + Value + "</span>";
		}
		return Out;
	}

	// Writes a node and, by recursion, the rows under it. The order of the cases matters:
	// visibility is settled first, so a collapsed or hidden node takes its whole subtree with it,
	// and a button returns before its children are looked at.
	void AppendNode(const FDetailNodeDrawing& Node, std::string& Out)
	{
		if (IsCollapsed(Node))
		{
			return;
		}
		if (IsHidden(Node))
		{
			// Not drawn, and still as tall as a row.
			Out += "<div class=\"row hidden\"" + NodeAttributes(Node) + " data-visibility=\"Hidden\"></div>\n";
			return;
		}
		std::string Classes = std::string("row ") + KindName(Node.Kind);
		if (!Node.bEnabled)
		{
			Classes += " disabled";
		}
		if (Node.bAdvanced)
		{
			Classes += " advanced-row";
		}
		// The attribute is left out altogether when there is no tooltip, and its leading space is
		// part of the string so that it can follow the other attributes directly.
		const std::string Title = Node.ToolTip.IsEmpty() ? std::string() : " title=\"" + Escaped(Node.ToolTip) + "\"";

		if (Node.Kind == EDetailNodeKind::Button)
		{
			Out += "<div class=\"" + Classes + "\"" + NodeAttributes(Node) + Title + "><span class=\"caption\" title=\""
				+ Escaped(Node.Name) + "\">" + Escaped(Node.DisplayName) + "</span></div>\n";
			return;
		}
		// A leaf is a div, which the style pads by 20px on the left: the 6px of an ordinary row
		// plus the 14px of the fold arrow. Its name therefore lines up with those of the foldable
		// rows beside it.
		if (!HasShownChildren(Node))
		{
			Out += "<div class=\"" + Classes + "\"" + NodeAttributes(Node) + Title + ">" + RowColumns(Node) + "</div>\n";
			return;
		}
		// A row with rows under it folds them, as the panel's expansion arrow does.
		Out += std::string("<details class=\"node\"") + (Node.bExpanded || Node.Kind == EDetailNodeKind::Group ? " open" : "") + ">";
		// The row itself becomes the summary of the fold, so it keeps the same classes and
		// attributes as a leaf. Groups start open whatever their bExpanded says.
		Out += "<summary class=\"" + Classes + "\"" + NodeAttributes(Node) + Title + ">" + RowColumns(Node) + "</summary>\n";
		Out += "<div class=\"children\">\n";
		for (const FDetailNodeDrawing& Child : Node.Children)
		{
			AppendNode(Child, Out);
		}
		Out += "</div></details>\n";
	}

	// Writes a category in two passes, first its ordinary rows and then the advanced ones inside a
	// fold of their own. Each pass keeps the rows' given order.
	void AppendCategory(const FDetailCategoryDrawing& Category, std::string& Out)
	{
		bool bAnyShown = false;
		bool bAnyAdvancedShown = false;
		for (const FDetailNodeDrawing& Row : Category.Rows)
		{
			// Hidden rows count as shown in both flags. An advanced row sets both, so a category
			// with nothing but advanced rows still appears, holding just the fold.
			bAnyShown |= !IsCollapsed(Row);
			bAnyAdvancedShown |= Row.bAdvanced && !IsCollapsed(Row);
		}
		// Writing nothing at all here is what lets AppendDetailsPanelHtml recognise an empty
		// panel.
		if (!bAnyShown)
		{
			return;
		}
		Out += "<details class=\"category\" data-category=\"" + Escaped(Category.Name) + "\" open><summary class=\"category-header\">"
			+ Escaped(Category.DisplayName) + "</summary>\n<div class=\"rows\">\n";
		for (const FDetailNodeDrawing& Row : Category.Rows)
		{
			// The split looks at the category's direct rows. An advanced row deeper down stays
			// under its parent, where AppendNode marks it with a class.
			if (!Row.bAdvanced)
			{
				AppendNode(Row, Out);
			}
		}
		if (bAnyAdvancedShown)
		{
			// Has no open attribute, unlike the category around it, so the advanced rows start
			// folded.
			Out += "<details class=\"advanced\"><summary class=\"row advanced-toggle\">Advanced</summary>\n<div class=\"rows\">\n";
			for (const FDetailNodeDrawing& Row : Category.Rows)
			{
				if (Row.bAdvanced)
				{
					AppendNode(Row, Out);
				}
			}
			Out += "</div></details>\n";
		}
		Out += "</div></details>\n";
	}

	// ---- the page ---------------------------------------------------------------------------------

	const char* const PageStyle = R"(
body { font-family: sans-serif; font-size: 14px; color: #202020; margin: 16px; }
h1 { font-size: 20px; margin: 0 0 6px 0; }
h2 { font-size: 17px; border-bottom: 1px solid #d0d0d0; padding-bottom: 4px; margin: 28px 0 10px 0; }
h3 { font-size: 15px; margin: 16px 0 6px 0; }
code, .class { font-family: monospace; font-size: 13px; }
.class { color: #606060; font-weight: normal; }
.plan svg { display: block; border: 1px solid #d0d0d0; }
ul.warnings li { font-family: monospace; font-size: 13px; }
.panel { width: 680px; border: 1px solid #c0c0c0; background: #f6f6f6; }
.panel .empty { padding: 6px; color: #808080; }
.category > summary, .node > summary, .advanced > summary { list-style: none; cursor: pointer; }
.category > summary::-webkit-details-marker, .node > summary::-webkit-details-marker, .advanced > summary::-webkit-details-marker { display: none; }
.category > summary::before, .node > summary::before, .advanced > summary::before { content: "\25B8"; display: inline-block; width: 14px; color: #707070; }
.category[open] > summary::before, .node[open] > summary::before, .advanced[open] > summary::before { content: "\25BE"; }
.category-header { display: block; height: 26px; line-height: 26px; padding: 0 6px; background: #e0e0e0; font-weight: bold; border-top: 1px solid #c8c8c8; }
.row { display: block; box-sizing: border-box; height: 24px; line-height: 23px; padding: 0 6px; border-top: 1px solid #e6e6e6; white-space: nowrap; overflow: hidden; }
.row.hidden { border-top-color: transparent; }
.row.group { font-weight: bold; }
.row.disabled { color: #a0a0a0; }
.name, .value { display: inline-block; vertical-align: top; overflow: hidden; text-overflow: ellipsis; }
.name { width: 44%; }
.value { width: 52%; color: #303030; }
.children { margin-left: 14px; }
.caption { display: inline-block; line-height: 18px; padding: 0 10px; border: 1px solid #a8a8a8; border-radius: 3px; background: #ffffff; }
div.row { padding-left: 20px; }
.advanced-toggle { color: #505050; font-style: italic; }
table.units { border-collapse: collapse; font-size: 13px; }
table.units th, table.units td { border: 1px solid #d8d8d8; padding: 2px 8px; text-align: left; white-space: nowrap; }
table.units th { background: #efefef; }
table.units td.number { text-align: right; font-family: monospace; }
.note { color: #505050; }
)";

	// Zero takes the plural: "0 spawners", "1 spawner", "2 spawners".
	std::string CountText(size_t Count, const char* One, const char* Many)
	{
		return std::to_string(Count) + ' ' + (Count == 1 ? One : Many);
	}

	void AppendUnitsTable(const FReportSpawner& Spawner, std::string& Out)
	{
		Out += "<h3>Units</h3>\n";
		if (Spawner.Units.empty())
		{
			Out += "<p class=\"note no-units\">No entries in its Runtime&#8230; arrays.</p>\n";
		}
		else
		{
			Out += "<table class=\"units\">\n<thead><tr><th>index</th><th>actor</th><th>class</th><th>location (cm)</th><th>yaw (&#176;)</th></tr></thead>\n<tbody>\n";
			for (const FReportUnit& Unit : Spawner.Units)
			{
				Out += "<tr><td>" + Escaped(Unit.Entry) + "</td><td>" + Escaped(Unit.Actor) + "</td><td>" + Escaped(Unit.ClassPath)
					+ "</td><td class=\"number\">" + Escaped(Unit.Location) + "</td><td class=\"number\">" + Escaped(Unit.Yaw)
					+ "</td></tr>\n";
			}
			Out += "</tbody>\n</table>\n";
		}
		// Written below the table and below the no-entries note alike, because a spawner can have
		// stored slots while its arrays are empty.
		Out += "<p class=\"note slots\">" + CountText(size_t(Spawner.NumSlots), "stored slot", "stored slots") + " (RuntimeTransforms), "
			+ std::to_string(Spawner.NumEmptySlots) + " without an actor.</p>\n";
	}
} // namespace

// Fills everything except the warnings and the spawners' panels, which are left to the caller. The
// title goes into the plan as well, since the picture shows its own.
FLevelReport GatherLevelReport(const FLevelDocument& Document, const std::string& Title)
{
	FLevelReport Report;
	Report.Title = Title;
	Report.Plan = GatherLevelPlan(Document.GetActors());
	Report.Plan.Title = Title;
	// One entry per plan spawner, in the plan's order. The panel drawing in WriteLevelReport pairs
	// the two lists by index, so skipping or sorting entries here would put panels under the wrong
	// spawner.
	for (const FPlanSpawner& Drawn : Report.Plan.Spawners)
	{
		const ABaseSpawn* Actor = Cast<ABaseSpawn>(Drawn.Actor);
		FReportSpawner& Spawner = Report.Spawners.emplace_back();
		Spawner.Name = Drawn.Name;
		Spawner.ClassPath = Drawn.ClassPath;
		Spawner.NumSlots = Drawn.NumSlots;
		Spawner.NumEmptySlots = Drawn.NumEmptySlots;
		// If the cast fails, the entry stays in the list without units, which keeps the indices
		// aligned.
		if (Actor)
		{
			AddUnits(Spawner, "RuntimeStaticMeshActors", Actor->RuntimeStaticMeshActors);
			AddUnits(Spawner, "RuntimeSkeletalMeshActors", Actor->RuntimeSkeletalMeshActors);
			AddUnits(Spawner, "RuntimeActors", Actor->RuntimeActors);
		}
	}
	Report.NumKeptActorBlocks = Document.GetNumKeptActorBlocks();
	Report.NumKeptLines = Document.GetNumKeptLines();
	return Report;
}

void AppendDetailsPanelHtml(const FDetailsViewDrawing& Panel, std::string& Out)
{
	Out += "<div class=\"panel\">\n";
	// AppendCategory adds nothing for a category without shown rows, so an unchanged length means
	// that no category was drawn. This covers both a panel without categories and one whose rows
	// are all collapsed.
	size_t Before = Out.size();
	for (const FDetailCategoryDrawing& Category : Panel.Categories)
	{
		AppendCategory(Category, Out);
	}
	if (Out.size() == Before)
	{
		Out += "<p class=\"empty\">The panel shows no rows.</p>\n";
	}
	Out += "</div>\n";
}

// Appends the complete page, from doctype to closing tag, in reading order. The style sheet goes
// in unescaped, because browsers do not decode entities inside a style element.
void WriteReportHtml(const FLevelReport& Report, std::string& Out)
{
	const FLevelPlan& Plan = Report.Plan;
	Out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Report of " + Escaped(Report.Title)
		+ "</title>\n<style>" + PageStyle + "</style>\n</head>\n<body>\n";
	Out += "<h1>Report of <code>" + Escaped(Report.Title) + "</code></h1>\n";
	Out += "<p class=\"summary\">" + CountText(Plan.Spawners.size(), "spawner", "spawners") + ", "
		+ CountText(Plan.Units.size(), "preview", "previews") + ", " + CountText(Plan.EmptySlots.size(), "empty slot", "empty slots")
		+ ", " + CountText(Plan.OtherActors.size(), "other actor", "other actors") + ".</p>\n";
	if (!Report.Spawners.empty())
	{
		Out += "<p class=\"contents\">Spawners:";
		for (size_t Index = 0; Index < Report.Spawners.size(); ++Index)
		{
			// Links go by index, not by name, so spawners with equal names or with characters
			// unfit for an id still get distinct targets. The section loop below must number them
			// the same way.
			Out += std::string(Index ? ", " : " ") + "<a href=\"#spawner-" + std::to_string(Index) + "\">"
				+ Escaped(Report.Spawners[Index].Name) + "</a>";
		}
		Out += "</p>\n";
	}

	Out += "<section id=\"plan\">\n<h2>Plan</h2>\n<div class=\"plan\">\n";
	// The inline form leaves out the XML declaration, which is not valid in the middle of an HTML
	// page.
	WritePlanSvg(Plan, EPlanSvgForm::Inline, Out);
	Out += "</div>\n</section>\n";

	Out += "<section id=\"warnings\">\n<h2>Warnings</h2>\n";
	if (Report.Warnings.empty())
	{
		Out += "<p class=\"note\">None: the level reads without a warning.</p>\n";
	}
	else
	{
		Out += "<ul class=\"warnings\">\n";
		for (const std::string& Warning : Report.Warnings)
		{
			Out += "<li>" + Escaped(Warning) + "</li>\n";
		}
		Out += "</ul>\n";
	}
	// Independent of the warnings list: a level that reads without a warning can still have kept
	// text, and then both notes appear.
	if (Report.NumKeptActorBlocks > 0 || Report.NumKeptLines > 0)
	{
		Out += "<p class=\"note kept\">Kept as text and saved back unchanged: "
			+ CountText(size_t(Report.NumKeptActorBlocks), "actor block", "actor blocks") + " and "
			+ CountText(size_t(Report.NumKeptLines), "object line", "object lines") + " this editor does not know.</p>\n";
	}
	Out += "</section>\n";

	for (size_t Index = 0; Index < Report.Spawners.size(); ++Index)
	{
		const FReportSpawner& Spawner = Report.Spawners[Index];
		Out += "<section class=\"spawner\" id=\"spawner-" + std::to_string(Index) + "\" data-spawner=\"" + Escaped(Spawner.Name)
			+ "\">\n<h2>" + Escaped(Spawner.Name) + " <span class=\"class\">" + Escaped(Spawner.ClassPath) + "</span></h2>\n";
		Out += "<h3>Details</h3>\n";
		AppendDetailsPanelHtml(Spawner.Panel, Out);
		AppendUnitsTable(Spawner, Out);
		Out += "</section>\n";
	}
	Out += "</body>\n</html>\n";
}
