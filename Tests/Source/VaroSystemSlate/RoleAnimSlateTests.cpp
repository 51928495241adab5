// The role animation data layout: the name-only header, the groups "RandomStart" and "AnimSpeed",
// and each maximum-speed row following its animation's random-speed switch.
#include "SlateTestSupport.h"

#include "Data/RoleData.h"
#include "Queue/BaseSpawn.h"

#include "IDetailsView.h"

using namespace VaroSlateTest;

namespace
{
	// The four field names of one animation. The row of MaxSpeed is the one that depends on
	// RandomSpeed; RandomStart affects no row.
	struct FAnimation
	{
		const char* RandomStart;
		const char* RandomSpeed;
		const char* Speed;
		const char* MaxSpeed;
	};

	// The order matters: the tests build their expected child lists by walking this table, and
	// ChildNames keeps the order of the rows. Eleven entries of four names make the 44 fields of
	// the value.
	const FAnimation Animations[] = {
		{"IsRandomIdle", "IsRandomIdleSpeed", "IdleSpeed", "MaxIdleSpeed"},
		{"IsRandomWalk", "IsRandomWalkSpeed", "WalkSpeed", "MaxWalkSpeed"},
		{"IsRandomRun", "IsRandomRunSpeed", "RunSpeed", "MaxRunSpeed"},
		{"IsRandomAttack", "IsRandomAttackSpeed", "AttackSpeed", "MaxAttackSpeed"},
		{"IsRandomHit", "IsRandomHitSpeed", "HitSpeed", "MaxHitSpeed"},
		{"IsRandomDestroy", "IsRandomDestroySpeed", "DestroySpeed", "MaxDestroySpeed"},
		{"IsRandom1", "IsRandomOneSpeed", "OneSpeed", "MaxOneSpeed"},
		{"IsRandom2", "IsRandomTwoSpeed", "TwoSpeed", "MaxTwoSpeed"},
		{"IsRandom3", "IsRandomThreeSpeed", "ThreeSpeed", "MaxThreeSpeed"},
		{"IsRandom4", "IsRandomFourSpeed", "FourSpeed", "MaxFourSpeed"},
		{"IsRandom5", "IsRandomFiveSpeed", "FiveSpeed", "MaxFiveSpeed"},
	};

	FString RowPath(const char* Field)
	{
		return FString(TEXT("RoleAnimData.")) + Field;
	}

	// Every row of the value, path to visibility, for comparing whole states.
	std::vector<std::string> VisibilityOfEveryRow(const FDetailsViewDrawing& Drawing)
	{
		// Entries follow the table's order, such as "MaxWalkSpeed=Collapsed", so two states can be
		// compared as whole vectors. An absent row is recorded as "missing" instead of being left
		// out, which keeps the vectors the same length and lets the difference show which row it
		// is.
		std::vector<std::string> Rows;
		for (const FAnimation& Animation : Animations)
		{
			for (const char* Field : {Animation.RandomStart, Animation.RandomSpeed, Animation.Speed, Animation.MaxSpeed})
			{
				const FDetailNodeDrawing* Row = FindRow(Drawing, RowPath(Field));
				Rows.push_back(std::string(Field) + "=" + (Row ? VisibilityName(Row->Visibility) : "missing"));
			}
		}
		return Rows;
	}

	class RoleAnimLayoutTest : public EditorModuleTest
	{
	protected:
		void SetUp() override
		{
			// The base fixture is set up before the skip because TearDown still runs for a skipped
			// test. A skip raised in SetUp keeps the test body from running, so no test of this
			// fixture has to check the form itself.
			EditorModuleTest::SetUp();
			if (bReducedForm)
			{
				GTEST_SKIP() << "the reduced form keeps the standard layout of FRoleAnimData (see the golden drawings)";
			}
		}
	};
} // namespace

TEST_F(RoleAnimLayoutTest, ShowsTheSwitchesInRandomStartAndTheSpeedsInAnimSpeedOnly)
{
	const FDetailsViewDrawing Drawing = OpenView({SpawnSpawner()})->Draw();
	const FDetailNodeDrawing* Value = FindRow(Drawing, TEXT("RoleAnimData"));
	ASSERT_NE(Value, nullptr);
	// Fatal on purpose, as the two groups are taken by index below.
	ASSERT_EQ(ChildNames(*Value), (std::vector<std::string>{"RandomStart", "AnimSpeed"})) << "no row directly under the header";

	std::vector<std::string> RandomStart;
	std::vector<std::string> AnimSpeed;
	for (const FAnimation& Animation : Animations)
	{
		RandomStart.push_back(Animation.RandomStart);
		// The speed group goes animation by animation, each with its switch, speed and maximum:
		// IsRandomIdleSpeed, IdleSpeed, MaxIdleSpeed, then IsRandomWalkSpeed and so on.
		AnimSpeed.insert(AnimSpeed.end(), {Animation.RandomSpeed, Animation.Speed, Animation.MaxSpeed});
	}
	const FDetailNodeDrawing& RandomStartGroup = Value->Children[0];
	const FDetailNodeDrawing& AnimSpeedGroup = Value->Children[1];
	EXPECT_EQ(RandomStartGroup.Kind, EDetailNodeKind::Group);
	EXPECT_EQ(ToUtf8(RandomStartGroup.DisplayName), "RandomStart");
	EXPECT_EQ(ChildNames(RandomStartGroup), RandomStart);
	EXPECT_EQ(AnimSpeedGroup.Kind, EDetailNodeKind::Group);
	EXPECT_EQ(ToUtf8(AnimSpeedGroup.DisplayName), "AnimSpeed");
	EXPECT_EQ(ChildNames(AnimSpeedGroup), AnimSpeed);

	// Standard rows: the fields' own display names.
	EXPECT_EQ(ToUtf8(FindRow(Drawing, TEXT("RoleAnimData.IsRandomWalkSpeed"))->DisplayName), "走路动画随机速度");
	EXPECT_EQ(ToUtf8(FindRow(Drawing, TEXT("RoleAnimData.MaxWalkSpeed"))->DisplayName), "走路动画最大速度");
}

TEST_F(RoleAnimLayoutTest, TheHeaderShowsTheNameWithoutAResetButtonAndNoValue)
{
	const FDetailsViewDrawing Drawing = OpenView({SpawnSpawner()})->Draw();
	const FDetailNodeDrawing* Value = FindRow(Drawing, TEXT("RoleAnimData"));
	ASSERT_NE(Value, nullptr);
	ASSERT_TRUE(Value->bHasHeader);
	EXPECT_FALSE(Value->HeaderName.bEmpty);
	EXPECT_TRUE(Value->HeaderName.bIsPropertyName);
	// The expected text is the row's own display name, so a renamed property does not break this
	// check.
	EXPECT_EQ(ToUtf8(Value->HeaderName.Text), ToUtf8(Value->DisplayName));
	EXPECT_FALSE(Value->HeaderName.bResetButton);
	EXPECT_TRUE(Value->HeaderValue.bEmpty);
}

TEST_F(RoleAnimLayoutTest, EachMaximumSpeedRowIsShownExactlyWhileItsSwitchIsOn)
{
	ABaseSpawn* Spawner = SpawnSpawner();
	TSharedRef<IDetailsView> View = OpenView({Spawner});
	// The baseline with all switches off. Each round of the loop starts from this state and has to
	// return to it.
	const std::vector<std::string> AllOff = VisibilityOfEveryRow(View->Draw());
	for (const FAnimation& Animation : Animations)
	{
		SCOPED_TRACE(Animation.RandomSpeed);
		EXPECT_TRUE(RowIs(View->Draw(), RowPath(Animation.MaxSpeed), EVisibility::Collapsed));

		ASSERT_TRUE(View->SetRowValue(RowPath(Animation.RandomSpeed), TEXT("True")));
		const FDetailsViewDrawing On = View->Draw();
		// The expected state is the baseline with a single entry changed: for the walk animation
		// "MaxWalkSpeed=Collapsed" turns into "MaxWalkSpeed=Visible". The other 43 entries must
		// stay equal, so a switch wired to the wrong row fails here.
		std::vector<std::string> Expected = AllOff;
		std::replace(Expected.begin(), Expected.end(), std::string(Animation.MaxSpeed) + "=Collapsed",
			std::string(Animation.MaxSpeed) + "=Visible");
		EXPECT_EQ(VisibilityOfEveryRow(On), Expected) << "only this animation's maximum speed appears";
		EXPECT_TRUE(RowIs(On, RowPath(Animation.Speed), EVisibility::Visible));

		// Switching off again proves that the row collapses, and it keeps the next animation's
		// comparison with the baseline valid.
		ASSERT_TRUE(View->SetRowValue(RowPath(Animation.RandomSpeed), TEXT("False")));
		EXPECT_EQ(VisibilityOfEveryRow(View->Draw()), AllOff);
	}

	// The switch is read on every drawing: a value changed outside the panel shows at once.
	Spawner->RoleAnimData.IsRandomFiveSpeed = true;
	EXPECT_TRUE(RowIs(View->Draw(), TEXT("RoleAnimData.MaxFiveSpeed"), EVisibility::Visible));
}

TEST_F(RoleAnimLayoutTest, RandomStartSwitchesChangeNoRow)
{
	TSharedRef<IDetailsView> View = OpenView({SpawnSpawner()});
	// Taken once, before the loop. The switches are not turned off between rounds, so the later
	// rounds also cover several of them being on together.
	const std::vector<std::string> Before = VisibilityOfEveryRow(View->Draw());
	for (const FAnimation& Animation : Animations)
	{
		SCOPED_TRACE(Animation.RandomStart);
		ASSERT_TRUE(View->SetRowValue(RowPath(Animation.RandomStart), TEXT("True")));
		EXPECT_EQ(VisibilityOfEveryRow(View->Draw()), Before);
	}
}

TEST_F(RoleAnimLayoutTest, ASwitchThatDiffersBetweenSelectedSpawnersShowsTheRow)
{
	ABaseSpawn* On = SpawnSpawner();
	ABaseSpawn* Off = SpawnSpawner();
	On->RoleAnimData.IsRandomRunSpeed = true;
	// Both selection orders are tried, so the result cannot depend on whether the first selected
	// spawner has the switch on or off.
	for (const TArray<UObject*>& Selection : {TArray<UObject*>{On, Off}, TArray<UObject*>{Off, On}})
	{
		const FDetailsViewDrawing Drawing = OpenView(Selection)->Draw();
		EXPECT_TRUE(FindRow(Drawing, TEXT("RoleAnimData.IsRandomRunSpeed"))->bMultipleValues);
		EXPECT_TRUE(RowIs(Drawing, TEXT("RoleAnimData.MaxRunSpeed"), EVisibility::Visible));
		// The walk switch is off in both spawners, so its row stays collapsed: a multiple
		// selection alone does not reveal a row.
		EXPECT_TRUE(RowIs(Drawing, TEXT("RoleAnimData.MaxWalkSpeed"), EVisibility::Collapsed));
	}
}

// In both forms the value has all 44 fields once; the reduced form leaves them to the standard
// layout, directly under the value, each visible whatever its switch.
TEST_F(EditorModuleTest, RoleAnimDataShowsEachFieldOnceInTheLayoutOfTheForm)
{
	const FDetailsViewDrawing Drawing = OpenView({SpawnSpawner()})->Draw();
	const FDetailNodeDrawing* Value = FindRow(Drawing, TEXT("RoleAnimData"));
	ASSERT_NE(Value, nullptr);
	std::vector<std::string> Fields;
	for (const FAnimation& Animation : Animations)
	{
		Fields.push_back(Animation.RandomStart);
	}
	// A second pass, because all eleven start switches come before the first speed field. The same
	// list serves both forms: it is the plain child order in the reduced form, and the two groups
	// joined one after the other in the full form.
	for (const FAnimation& Animation : Animations)
	{
		Fields.insert(Fields.end(), {Animation.RandomSpeed, Animation.Speed, Animation.MaxSpeed});
	}
	if (bReducedForm)
	{
		EXPECT_FALSE(Value->bHasHeader);
		EXPECT_EQ(ChildNames(*Value), Fields) << "the fields in declaration order, no groups";
		EXPECT_TRUE(RowIs(Drawing, TEXT("RoleAnimData.MaxWalkSpeed"), EVisibility::Visible));
	}
	else
	{
		// Checked first because both children are indexed next.
		ASSERT_EQ(Value->Children.Num(), 2);
		std::vector<std::string> Grouped = ChildNames(Value->Children[0]);
		const std::vector<std::string> Speeds = ChildNames(Value->Children[1]);
		Grouped.insert(Grouped.end(), Speeds.begin(), Speeds.end());
		EXPECT_EQ(Grouped, Fields);
		EXPECT_TRUE(RowIs(Drawing, TEXT("RoleAnimData.MaxWalkSpeed"), EVisibility::Collapsed));
	}
}
