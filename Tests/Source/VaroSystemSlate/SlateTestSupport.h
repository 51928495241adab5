// The editor module in a headless editor: the game module and the property editor loaded by name,
// the editor module (full or reduced form, as the test executable was built) loaded after them,
// spawners in an editor world, and Details views on them with helpers to read their drawings.
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "Host/DetailsViewDrawing.h"
#include "Layout/Visibility.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class AActor;
class ABaseSpawn;
class IDetailsView;
class UClass;
class UObject;
class UWorld;
class FPropertyEditorModule;

namespace VaroSlateTest
{
	// The form of the editor module these tests run against.
	constexpr bool bReducedForm = VAROTEST_REDUCED_FORM != 0;

	inline const TCHAR* const EditorModuleName = TEXT("VaroSystemSlate");
	inline const TCHAR* const PropertyEditorName = TEXT("PropertyEditor");
	inline const TCHAR* const SquareTagName = TEXT("Spawn.Type.Square");

	using VaroTest::ToUtf8;
	const char* VisibilityName(const EVisibility& Visibility);

	// A gameplay tag of the test dictionary (added as a native tag on first use).
	FGameplayTag Tag(const TCHAR* Name);
	// The container's text in the syntax the Details panel's rows take.
	FString ContainerText(const std::vector<const TCHAR*>& TagNames);

	// Loads the editor module's form under test; true when it is loaded afterwards.
	bool LoadEditorModule();

	// The game module, the property editor and the editor module loaded, an editor world; views
	// and world are closed and the modules this fixture loaded unloaded again at the end.
	class EditorModuleTest : public ::testing::Test
	{
	protected:
		void SetUp() override;
		void TearDown() override;

		FPropertyEditorModule& GetPropertyEditor() const;

		ABaseSpawn* SpawnSpawner(UClass* Class = nullptr);
		// An actor of a script class with an editable FBuildDataCpp variable "BuildData", as the
		// sample building Blueprint has.
		AActor* SpawnBuilding();

		TSharedRef<IDetailsView> OpenView(const TArray<UObject*>& Objects);

		UWorld* World = nullptr;
		UClass* BuildingClass = nullptr;
		TArray<TSharedRef<IDetailsView>> Views;
	};

	// ---- reading drawings ----------------------------------------------------------------------

	const FDetailCategoryDrawing* FindCategory(const FDetailsViewDrawing& Drawing, const FString& Name);
	// The property row whose path is Path ("RoleAnimData.MaxWalkSpeed"), anywhere in the drawing.
	const FDetailNodeDrawing* FindRow(const FDetailsViewDrawing& Drawing, const FString& Path);
	// The group reached from a category through nested group names ("Role", "RoleEvent").
	const FDetailNodeDrawing* FindGroup(const FDetailsViewDrawing& Drawing, const FString& Category,
		std::initializer_list<const TCHAR*> GroupPath);
	// The visibility of a row, or a failure naming the path when the drawing has no such row.
	::testing::AssertionResult RowIs(const FDetailsViewDrawing& Drawing, const FString& Path, const EVisibility& Expected);
	// The names of a node's children, in order.
	std::vector<std::string> ChildNames(const FDetailNodeDrawing& Node);
	// The names of the property rows in a category's own rows and their groups, depth first.
	std::vector<std::string> PropertyNamesIn(const FDetailCategoryDrawing& Category);
} // namespace VaroSlateTest
