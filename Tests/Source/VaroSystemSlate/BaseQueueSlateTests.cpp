// The spawner layout: groups and rows of the category "Varo", the preview and role-event rows
// following their selectors, and the Square row following the spawn tag "Spawn.Type.Square".
#include "SlateTestSupport.h"

#include "Data/QueueData.h"
#include "Data/RoleEvent.h"
#include "Queue/BaseSpawn.h"
#include "Queue/SquareSpawn.h"

#include "IDetailsView.h"
#include "Host/OutputDeviceCapture.h"
#include "PropertyHandle.h"

using namespace VaroSlateTest;

namespace
{
	using FNames = std::vector<std::string>;

	// One expected top-level group: Name is both its identifier and its label, and Children lists
	// its direct children in display order.
	struct FGroupRow
	{
		const TCHAR* Name;
		bool bAdvanced;
		FNames Children;
	};

	// The test uses this list to work out which properties the layout left alone, and in which
	// order their standard rows must appear.
	const FNames BaseSpawnDeclarationOrder = {"SpawnContainer", "RoleContainer", "PreviewType", "PreviewStaticMesh",
		"PreviewSkeletalMesh", "PreviewActorClass", "PreviewTransform", "PreviewIsBeginPlaySpawn", "Square",
		"RuntimeStaticMeshActors", "RuntimeSkeletalMeshActors", "RuntimeActors", "RuntimeTransforms", "RoleAnimData",
		"RoleAttribute", "RoleEventCpp", "SplineMoveData", "ForwardData"};

	// Collects only groups that are direct rows of the category, not nested ones. The pointers
	// refer into Category.Rows, so the drawing must outlive the result.
	std::vector<const FDetailNodeDrawing*> GroupsOf(const FDetailCategoryDrawing& Category)
	{
		std::vector<const FDetailNodeDrawing*> Groups;
		for (const FDetailNodeDrawing& Row : Category.Rows)
		{
			if (Row.Kind == EDetailNodeKind::Group)
			{
				Groups.push_back(&Row);
			}
		}
		return Groups;
	}

	class SpawnerLayoutTest : public EditorModuleTest
	{
	protected:
		// Sets the spawn tags of every spawner of the view through its row, as the designer would.
		void SetTags(IDetailsView& View, const std::vector<const TCHAR*>& TagNames)
		{
			// The returned tag is dropped; the calls are made ahead of the import, whose text
			// refers to the tags by name.
			for (const TCHAR* Name : TagNames)
			{
				Tag(Name);
			}
			FString Error;
			// The whole container is replaced, not extended. A failed assertion leaves only this
			// helper, so the calling test still runs its next check.
			ASSERT_TRUE(View.SetRowValue(TEXT("SpawnContainer"), ContainerText(TagNames), &Error)) << ToUtf8(Error);
		}
	};
} // namespace

TEST_F(SpawnerLayoutTest, PlacesTheSpawnerPropertiesInTheGroupsOfTheVaroCategory)
{
	const FDetailsViewDrawing Drawing = OpenView({SpawnSpawner()})->Draw();
	const FDetailCategoryDrawing* Varo = FindCategory(Drawing, TEXT("Varo"));
	ASSERT_NE(Varo, nullptr) << ToUtf8(Drawing.ToText(true));
	EXPECT_EQ(ToUtf8(Varo->DisplayName), "Varo");

	// The reduced form groups just two properties and leaves the rest to the standard rows; the
	// full form takes all 18 into four groups.
	const std::vector<FGroupRow> Expected = bReducedForm
		? std::vector<FGroupRow>{{TEXT("Spawn"), false, {"SpawnContainer", "Square"}}}
		: std::vector<FGroupRow>{
			  {TEXT("Spawn"), false,
				  {"SpawnContainer", "Square", "RoleContainer", "PreviewType", "PreviewStaticMesh", "PreviewSkeletalMesh",
					  "PreviewActorClass", "PreviewTransform"}},
			  {TEXT("Behavior"), false, {"PreviewIsBeginPlaySpawn"}},
			  {TEXT("Role"), true, {"RoleAnimData", "RoleAttribute", "RoleEvent"}},
			  {TEXT("RunTime"), true,
				  {"RuntimeStaticMeshActors", "RuntimeSkeletalMeshActors", "RuntimeActors", "RuntimeTransforms"}},
		  };
	const std::vector<const FDetailNodeDrawing*> Groups = GroupsOf(*Varo);
	// Has to stop the test on a mismatch, because the loop indexes Groups by the expected count.
	ASSERT_EQ(Groups.size(), Expected.size()) << ToUtf8(Drawing.ToText(true));
	for (size_t Index = 0; Index < Expected.size(); ++Index)
	{
		const FGroupRow& Row = Expected[Index];
		SCOPED_TRACE(ToUtf8(Row.Name));
		EXPECT_EQ(Groups[Index]->Name, Row.Name);
		EXPECT_EQ(Groups[Index]->DisplayName, Row.Name);
		EXPECT_EQ(Groups[Index]->bAdvanced, Row.bAdvanced);
		EXPECT_FALSE(Groups[Index]->bExpanded) << "groups start collapsed";
		EXPECT_EQ(ChildNames(*Groups[Index]), Row.Children);
	}
	// RoleEvent is nested inside Role, so GroupsOf does not return it and it needs a lookup by
	// path.
	if (!bReducedForm)
	{
		const FDetailNodeDrawing* RoleEvent = FindGroup(Drawing, TEXT("Varo"), {TEXT("Role"), TEXT("RoleEvent")});
		ASSERT_NE(RoleEvent, nullptr);
		EXPECT_EQ(ToUtf8(RoleEvent->DisplayName), "RoleEvent");
		EXPECT_TRUE(RoleEvent->bAdvanced);
		EXPECT_EQ(ChildNames(*RoleEvent), (FNames{"RoleEventCpp", "SplineMoveData", "ForwardData"}));
	}

	// What the layout does not take keeps its standard row in its declared category, and nothing
	// is shown twice.
	FNames Customized = PropertyNamesIn(*Varo);
	FNames Standard;
	for (const std::string& Name : BaseSpawnDeclarationOrder)
	{
		if (std::find(Customized.begin(), Customized.end(), Name) == Customized.end())
		{
			Standard.push_back(Name);
		}
	}
	// Standard holds each declared name that Varo lacks, so the sum exceeds 18 only through a
	// repeated or unknown name in Varo. In the reduced form 2 and 16 make 18; a second Square row
	// would make it 3 and 16, which is 19.
	EXPECT_EQ(Customized.size() + Standard.size(), BaseSpawnDeclarationOrder.size()) << "a property shown twice in Varo";
	const FDetailCategoryDrawing* BaseSpawn = FindCategory(Drawing, TEXT("BaseSpawn"));
	// With everything taken over, the declared category may be missing or may remain without
	// properties; both count as empty.
	if (Standard.empty())
	{
		EXPECT_TRUE(BaseSpawn == nullptr || PropertyNamesIn(*BaseSpawn).empty()) << ToUtf8(Drawing.ToText(true));
	}
	else
	{
		ASSERT_NE(BaseSpawn, nullptr);
		EXPECT_EQ(ToUtf8(BaseSpawn->DisplayName), "Base Spawn");
		EXPECT_EQ(PropertyNamesIn(*BaseSpawn), Standard);
	}
}

// Compares the two drawings as JSON, so any difference in groups, rows or values shows, not just
// in the property names.
TEST_F(SpawnerLayoutTest, ASquareSpawnerShowsExactlyTheSpawnerLayout)
{
	FDetailsViewDrawing Plain = OpenView({SpawnSpawner()})->Draw();
	FDetailsViewDrawing Square = OpenView({SpawnSpawner(ASquareSpawn::StaticClass())})->Draw();
	// The selections name different objects and would make the texts differ, so both are emptied
	// before the comparison.
	Plain.Selection.Empty();
	Square.Selection.Empty();
	EXPECT_EQ(ToUtf8(Square.ToJson()), ToUtf8(Plain.ToJson()));
}

namespace
{
	// Names one enumerator twice: as the text set through the row and as the byte stored directly
	// in the spawner. Shown must have one entry for each row of its selector, as it is indexed
	// alongside them.
	struct FSelectorCase
	{
		const TCHAR* Value; // the enumerator, as the designer picks it
		uint8 Byte;
		// Visible, in the order of the rows below; the others collapse.
		std::vector<bool> Shown;
	};

	const std::vector<const TCHAR*> PreviewRows = {TEXT("PreviewStaticMesh"), TEXT("PreviewSkeletalMesh"), TEXT("PreviewActorClass")};
	const std::vector<FSelectorCase> PreviewCases = {
		{TEXT("E_Preview_StaticMesh"), 0, {true, false, false}},
		{TEXT("E_Preview_SkeletalMesh"), 1, {false, true, false}},
		{TEXT("E_Preview_ActorClass"), 2, {false, false, true}},
	};
	const std::vector<const TCHAR*> RoleEventRows = {TEXT("SplineMoveData"), TEXT("ForwardData")};
	const std::vector<FSelectorCase> RoleEventCases = {
		{TEXT("E_RoleEvent_None"), 0, {false, false}},
		{TEXT("E_RoleEvent_SplineMove"), 1, {true, false}},
		{TEXT("E_RoleEvent_Forward"), 2, {false, true}},
	};

	// Checks every row of a set, so a row that stays visible after a switch fails just as a
	// missing one does.
	void ExpectRowsFollow(const FDetailsViewDrawing& Drawing, const std::vector<const TCHAR*>& Rows, const FSelectorCase& Case)
	{
		for (size_t Index = 0; Index < Rows.size(); ++Index)
		{
			// The reduced form leaves these rows to the standard layout, without rules.
			const bool bVisible = bReducedForm || Case.Shown[Index];
			EXPECT_TRUE(RowIs(Drawing, Rows[Index], bVisible ? EVisibility::Visible : EVisibility::Collapsed));
		}
	}

	// A property whose value picks which of its rows show: how a stored value is set, and an order of
	// case indices to switch through in one open panel.
	struct FSelector
	{
		const TCHAR* Property;
		void (*Store)(ABaseSpawn& Spawner, uint8 Byte);
		// These refer to the vectors defined above, which are initialised first because they
		// precede the selectors in the same file.
		const std::vector<const TCHAR*>& Rows;
		const std::vector<FSelectorCase>& Cases;
		// Indices into Cases; each step starts from the state the previous one left.
		std::vector<size_t> SwitchOrder;
	};

	// Each order begins with a case other than the default one, so the first step is already a
	// real change. PreviewType goes from case 0 to 1, 2, 0, 2 and 1, which takes rows away and
	// brings them back.
	const FSelector Selectors[] = {
		{TEXT("PreviewType"), [](ABaseSpawn& Spawner, uint8 Byte) { Spawner.PreviewType = static_cast<EPreviewType>(Byte); },
			PreviewRows, PreviewCases, {1, 2, 0, 2, 1}},
		{TEXT("RoleEventCpp"), [](ABaseSpawn& Spawner, uint8 Byte) { Spawner.RoleEventCpp = static_cast<ERoleEventCpp>(Byte); },
			RoleEventRows, RoleEventCases, {2, 1, 0, 1}},
	};
} // namespace

// Covers two ways to reach a state: a value stored before the view opens, which the layout must
// read at the start, and a value set through the open view, which it must react to.
TEST_F(SpawnerLayoutTest, TheSelectedRowOfEachSelectorIsShownFromTheStartAndAfterEachChange)
{
	for (const FSelector& Selector : Selectors)
	{
		SCOPED_TRACE(ToUtf8(Selector.Property));
		for (const FSelectorCase& Case : Selector.Cases)
		{
			SCOPED_TRACE(ToUtf8(Case.Value));
			ABaseSpawn* Stored = SpawnSpawner();
			Selector.Store(*Stored, Case.Byte);
			ExpectRowsFollow(OpenView({Stored})->Draw(), Selector.Rows, Case);
		}

		// Switching in one open panel swaps the rows at once, in every order.
		TSharedRef<IDetailsView> View = OpenView({SpawnSpawner()});
		// The view is kept across the steps, so rows that were not updated from an earlier step
		// would show up here.
		for (const size_t Index : Selector.SwitchOrder)
		{
			const FSelectorCase& Case = Selector.Cases.at(Index);
			SCOPED_TRACE(ToUtf8(Case.Value));
			ASSERT_TRUE(View->SetRowValue(Selector.Property, Case.Value));
			ExpectRowsFollow(View->Draw(), Selector.Rows, Case);
		}
	}
}

TEST_F(SpawnerLayoutTest, SelectorsOutsideTheirEnumerationCollapseTheirWholeSet)
{
	if (bReducedForm)
	{
		GTEST_SKIP() << "the reduced form has no selector rules";
	}
	ABaseSpawn* Spawner = SpawnSpawner();
	// The enumerators end at 2, so the byte is written through a cast to get a value that has no
	// case. It is stored before the view opens, so the first read already meets it.
	reinterpret_cast<uint8&>(Spawner->PreviewType) = 7;
	reinterpret_cast<uint8&>(Spawner->RoleEventCpp) = 9;
	const FDetailsViewDrawing Drawing = OpenView({Spawner})->Draw();
	for (const TCHAR* Row : PreviewRows)
	{
		EXPECT_TRUE(RowIs(Drawing, Row, EVisibility::Collapsed));
	}
	for (const TCHAR* Row : RoleEventRows)
	{
		EXPECT_TRUE(RowIs(Drawing, Row, EVisibility::Collapsed));
	}
}

// Both spawners start with the same value so that the view can read a single one; only then do
// they diverge.
TEST_F(SpawnerLayoutTest, SeveralSpawnersWithDifferentSelectorsKeepTheLastValueRead)
{
	if (bReducedForm)
	{
		GTEST_SKIP() << "the reduced form has no selector rules";
	}
	ABaseSpawn* Skeletal = SpawnSpawner();
	ABaseSpawn* ActorClass = SpawnSpawner();
	Skeletal->PreviewType = EPreviewType::E_Preview_SkeletalMesh;
	ActorClass->PreviewType = EPreviewType::E_Preview_SkeletalMesh;
	TSharedRef<IDetailsView> View = OpenView({Skeletal, ActorClass});
	ExpectRowsFollow(View->Draw(), PreviewRows, PreviewCases[1]);

	// The objects now differ: the read delivers no single value, so the rows stay as they were.
	ActorClass->PreviewType = EPreviewType::E_Preview_ActorClass;
	// Writing the member directly tells the view nothing, so the change has to be announced by
	// hand before the next drawing.
	View->FindRowHandle(TEXT("PreviewType"))->NotifyPostChange();
	ExpectRowsFollow(View->Draw(), PreviewRows, PreviewCases[1]);
}

// ---- the tag table -------------------------------------------------------------------------------

namespace
{
	// Tags holds the complete container after the step, not the difference from the step before.
	// This lets one test replay the steps in sequence and another use each as an independent
	// starting state.
	struct FTagStep
	{
		const char* What;
		std::vector<const TCHAR*> Tags; // the container after the step
		const char* Square;             // "Visible" or "Hidden"
	};

	// The tag has to match exactly apart from letter case: its child "Spawn.Type.Square.Large" and
	// its parent "Spawn.Type" do not show the row by themselves, and a child next to the tag does
	// not hide it.
	const FTagStep TagSteps[] = {
		{"the tag added", {TEXT("Spawn.Type.Square")}, "Visible"},
		{"an unrelated tag added", {TEXT("Spawn.Type.Square"), TEXT("Role.Soldier")}, "Visible"},
		{"the tag removed, another left", {TEXT("Role.Soldier")}, "Hidden"},
		{"the tag back, after another", {TEXT("Role.Soldier"), TEXT("Spawn.Type.Square")}, "Visible"},
		{"the container emptied", {}, "Hidden"},
		{"only a child of the tag", {TEXT("Spawn.Type.Square.Large")}, "Hidden"},
		{"the tag in other letter case", {TEXT("spawn.TYPE.square")}, "Visible"},
		{"the tag in other letter case kept, a child added", {TEXT("spawn.TYPE.square"), TEXT("Spawn.Type.Square.Large")}, "Visible"},
		{"only the parent of the tag", {TEXT("Spawn.Type")}, "Hidden"},
	};

	// Any text other than "Visible" yields Hidden, so a misspelt entry would quietly count as
	// hidden. Hidden keeps the row's space in the layout, unlike the Collapsed used for the
	// selector rows.
	EVisibility VisibilityNamed(const char* Name)
	{
		return std::string(Name) == "Visible" ? EVisibility::Visible : EVisibility::Hidden;
	}
} // namespace

TEST_F(SpawnerLayoutTest, TheSquareRowFollowsTheSpawnTagThroughEachChange)
{
	TSharedRef<IDetailsView> View = OpenView({SpawnSpawner()});
	// Establishes the hidden start, so that the first step proves a change and not just a row that
	// was visible all along.
	ASSERT_TRUE(RowIs(View->Draw(), TEXT("Square"), EVisibility::Hidden)) << "no tag at first";
	for (const FTagStep& Step : TagSteps)
	{
		SCOPED_TRACE(Step.What);
		SetTags(*View, Step.Tags);
		EXPECT_TRUE(RowIs(View->Draw(), TEXT("Square"), VisibilityNamed(Step.Square)));
	}
}

// Uses a new spawner for each step and adds the tags before the view exists, so only the layout's
// initial read can set the visibility.
TEST_F(SpawnerLayoutTest, TheSquareRowOpensAsTheStoredSpawnTagsSay)
{
	for (const FTagStep& Step : TagSteps)
	{
		SCOPED_TRACE(Step.What);
		ABaseSpawn* Spawner = SpawnSpawner();
		for (const TCHAR* Name : Step.Tags)
		{
			Spawner->SpawnContainer.AddTag(Tag(Name));
		}
		EXPECT_TRUE(RowIs(OpenView({Spawner})->Draw(), TEXT("Square"), VisibilityNamed(Step.Square)));
	}
}

// The same two spawners are opened in both orders, so only their position in the selection can
// explain the different results. One is a square spawner, which makes it a mixed selection too.
TEST_F(SpawnerLayoutTest, WithSeveralSpawnersTheFirstSelectedDecidesTheSquareRow)
{
	ABaseSpawn* Tagged = SpawnSpawner();
	ABaseSpawn* Untagged = SpawnSpawner(ASquareSpawn::StaticClass());
	Tagged->SpawnContainer.AddTag(Tag(SquareTagName));

	EXPECT_TRUE(RowIs(OpenView({Tagged, Untagged})->Draw(), TEXT("Square"), EVisibility::Visible));
	TSharedRef<IDetailsView> View = OpenView({Untagged, Tagged});
	EXPECT_TRUE(RowIs(View->Draw(), TEXT("Square"), EVisibility::Hidden));

	// On a change too, only the first spawner's tags are read.
	Untagged->SpawnContainer.AddTag(Tag(SquareTagName));
	// The tags have swapped owners: the first spawner now has the tag and the second has none, so
	// a layout reading the second would hide the row.
	Tagged->SpawnContainer.Reset();
	View->FindRowHandle(TEXT("SpawnContainer"))->NotifyPostChange();
	EXPECT_TRUE(RowIs(View->Draw(), TEXT("Square"), EVisibility::Visible));
	// Swapping back checks the opposite direction in the same view, so the row must be able to
	// disappear again as well.
	Untagged->SpawnContainer.Reset();
	Tagged->SpawnContainer.AddTag(Tag(SquareTagName));
	View->FindRowHandle(TEXT("SpawnContainer"))->NotifyPostChange();
	EXPECT_TRUE(RowIs(View->Draw(), TEXT("Square"), EVisibility::Hidden));
}

TEST_F(SpawnerLayoutTest, TheTagTableWritesNoMessageWhileItsHandleIsValid)
{
	// Created before the view, so messages written while the layout is being built are counted
	// along with those from the steps.
	FOutputDeviceCapture Capture;
	TSharedRef<IDetailsView> View = OpenView({SpawnSpawner()});
	for (const FTagStep& Step : TagSteps)
	{
		SetTags(*View, Step.Tags);
	}
	View->Draw();
	// Counts only warnings in LogTemp; other categories and levels do not affect the result.
	EXPECT_EQ(Capture.Count(TEXT("LogTemp"), ELogVerbosity::Warning), 0) << ToUtf8(Capture.ToString());
}

TEST_F(SpawnerLayoutTest, AReleasedLayoutIsNeverCalledBack)
{
	ABaseSpawn* Spawner = SpawnSpawner();
	// Declared outside the block so that the handles stay alive after the view's reference has
	// ended.
	TSharedPtr<IPropertyHandle> Container;
	TSharedPtr<IPropertyHandle> PreviewType;
	{
		TSharedRef<IDetailsView> View = GetPropertyEditor().CreateDetailView(FDetailsViewArgs());
		View->SetObjects(TArray<UObject*>{Spawner});
		Container = View->FindRowHandle(TEXT("SpawnContainer"));
		PreviewType = View->FindRowHandle(TEXT("PreviewType"));
		ASSERT_TRUE(Container.IsValid());
		ASSERT_TRUE(PreviewType.IsValid());
		// Drawing once inside the block makes sure the layout has been used before it is released.
		View->Draw();
	}
	// The view and its layout are gone; the handles outlive them. A callback bound to the released
	// layout would run on freed memory (the address sanitizer build reports it).
	Tag(SquareTagName);
	// The results of both imports are ignored because only the notifications matter, not the
	// values stored.
	Container->SetValueFromFormattedString(ContainerText({SquareTagName}));
	PreviewType->SetValueFromFormattedString(TEXT("E_Preview_ActorClass"));
	Container->NotifyPostChange();
	// There is nothing to compare: the test passes by getting here after the changes and the
	// explicit notification.
	SUCCEED();
}
