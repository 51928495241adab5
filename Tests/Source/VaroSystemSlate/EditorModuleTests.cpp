// The editor module's start-up and shutdown: what it registers with the property editor, that it
// withdraws all of it, and what open Details views see when it comes and goes.
#include "SlateTestSupport.h"

#include "Data/BuildData.h"
#include "Data/RoleData.h"
#include "Queue/BaseSpawn.h"
#include "Queue/SquareSpawn.h"

#include "IDetailsView.h"
#include "Modules/ModuleManager.h"
#include "PropertyEditorModule.h"

using namespace VaroSlateTest;

namespace
{
	struct FRegistration
	{
		const char* Name;
		bool bClassLayout;
		bool bInReducedForm;
	};

	// The layouts by the reflected names of their types, as start-up registers them.
	const FRegistration Registrations[] = {
		{"BuildDataCpp", false, false},
		{"RoleAnimData", false, false},
		{"BaseSpawn", true, true},
		{"SquareSpawn", true, false},
	};

	bool IsRegistered(FPropertyEditorModule& PropertyEditor, const FRegistration& Registration)
	{
		return Registration.bClassLayout ? PropertyEditor.HasCustomClassLayout(Registration.Name)
										 : PropertyEditor.HasCustomPropertyTypeLayout(Registration.Name);
	}
} // namespace

TEST_F(EditorModuleTest, StartupRegistersTheLayoutsOfItsFormUnderTheReflectedNames)
{
	// The names come from the reflection handles, so they follow the reflected types.
	EXPECT_STREQ(*FBuildDataCpp::StaticStruct()->GetName(), "BuildDataCpp");
	EXPECT_STREQ(*FRoleAnimData::StaticStruct()->GetName(), "RoleAnimData");
	EXPECT_STREQ(*ABaseSpawn::StaticClass()->GetName(), "BaseSpawn");
	EXPECT_STREQ(*ASquareSpawn::StaticClass()->GetName(), "SquareSpawn");

	for (const FRegistration& Registration : Registrations)
	{
		SCOPED_TRACE(Registration.Name);
		EXPECT_EQ(IsRegistered(GetPropertyEditor(), Registration), !bReducedForm || Registration.bInReducedForm);
	}
}

TEST_F(EditorModuleTest, IsAReloadableEditorModule)
{
	IModuleInterface* Module = FModuleManager::Get().GetModule(EditorModuleName);
	ASSERT_NE(Module, nullptr);
	EXPECT_FALSE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
}

TEST_F(EditorModuleTest, ShutdownWithdrawsEveryLayoutItRegistered)
{
	ASSERT_TRUE(FModuleManager::Get().UnloadModule(EditorModuleName));
	for (const FRegistration& Registration : Registrations)
	{
		SCOPED_TRACE(Registration.Name);
		EXPECT_FALSE(IsRegistered(GetPropertyEditor(), Registration));
	}
}

TEST_F(EditorModuleTest, ShutdownAfterThePropertyEditorIsGoneTouchesNothing)
{
	ASSERT_TRUE(FModuleManager::Get().UnloadModule(PropertyEditorName));
	// A call into the unloaded property editor would use a deleted module object.
	ASSERT_TRUE(FModuleManager::Get().UnloadModule(EditorModuleName));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(PropertyEditorName)) << "shutdown loaded the property editor again";
}

TEST_F(EditorModuleTest, StartupLoadsThePropertyEditorWhenItIsNotLoaded)
{
	ASSERT_TRUE(FModuleManager::Get().UnloadModule(EditorModuleName));
	ASSERT_TRUE(FModuleManager::Get().UnloadModule(PropertyEditorName));
	ASSERT_TRUE(LoadEditorModule());
	ASSERT_TRUE(FModuleManager::Get().IsModuleLoaded(PropertyEditorName));
	EXPECT_TRUE(GetPropertyEditor().HasCustomClassLayout("BaseSpawn"));
}
