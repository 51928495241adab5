// The Details panel of the sample spawner, square spawner and building, drawn as text and JSON and
// compared with the golden files of the form under test (Golden/Full, Golden/Reduced).
// To accept an intended change: VARO_UPDATE_GOLDEN=1 ctest -R VaroSystemSlate (then review the diff).
#include "GoldenFile.h"
#include "SlateTestSupport.h"

#include "Data/BuildData.h"
#include "Queue/BaseSpawn.h"
#include "Queue/SquareSpawn.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "IDetailsView.h"
#include "UObject/UnrealType.h"

#include <string>

using namespace VaroSlateTest;

namespace
{
	const char* const FormFolder = bReducedForm ? "Reduced" : "Full";

	void ExpectMatchesGolden(const std::string& Name, const std::string& Drawn)
	{
		const std::string Path = std::string(VAROTEST_SOURCE_DIR) + "/Golden/" + FormFolder + "/" + Name;
		VaroTest::ExpectMatchesGoldenFile(Drawn, Path, "VaroSystemSlate");
	}

	class DrawingGoldenTest : public EditorModuleTest
	{
	protected:
		template <class T>
		T* SpawnNamed(UClass* Class, const TCHAR* Name)
		{
			FActorSpawnParameters Parameters;
			Parameters.Name = Name;
			const FVector Location(1000.f * World->PersistentLevel->Actors.Num(), 0.f, 0.f);
			return Cast<T>(World->SpawnActor(Class, &Location, nullptr, Parameters));
		}

		void ExpectGolden(UObject* Object, const std::string& Name)
		{
			ASSERT_NE(Object, nullptr);
			const FDetailsViewDrawing Drawing = OpenView({Object})->Draw();
			ExpectMatchesGolden(Name + ".txt", ToUtf8(Drawing.ToText()));
			ExpectMatchesGolden(Name + ".all.txt", ToUtf8(Drawing.ToText(true)));
			ExpectMatchesGolden(Name + ".json", ToUtf8(Drawing.ToJson()));
		}
	};
} // namespace

// The demo's spawner: a skeletal-mesh preview of a square formation, a walking role.
TEST_F(DrawingGoldenTest, SampleSpawner)
{
	ABaseSpawn* Spawner = SpawnNamed<ABaseSpawn>(ABaseSpawn::StaticClass(), TEXT("Spawner"));
	ASSERT_NE(Spawner, nullptr);
	Spawner->PreviewType = EPreviewType::E_Preview_SkeletalMesh;
	Spawner->SpawnContainer.AddTag(Tag(SquareTagName));
	Spawner->Square.SquareX = 10;
	Spawner->Square.SquareY = 10;
	Spawner->RoleEventCpp = ERoleEventCpp::E_RoleEvent_Forward;
	Spawner->RoleAnimData.IsRandomWalkSpeed = true;
	ExpectGolden(Spawner, "Spawner");
}

TEST_F(DrawingGoldenTest, SampleSquareSpawner)
{
	ExpectGolden(SpawnNamed<ASquareSpawn>(ASquareSpawn::StaticClass(), TEXT("SquareSpawner")), "SquareSpawner");
}

TEST_F(DrawingGoldenTest, SampleBuilding)
{
	SpawnBuilding()->Destroy();
	AActor* Building = SpawnNamed<AActor>(BuildingClass, TEXT("Building"));
	ASSERT_NE(Building, nullptr);
	FindFProperty<FStructProperty>(BuildingClass, TEXT("BuildData"))->ContainerPtrToValuePtr<FBuildDataCpp>(Building)->BuildType =
		EBuildType::E_Build_Diffusion;
	ExpectGolden(Building, "Building");
}
