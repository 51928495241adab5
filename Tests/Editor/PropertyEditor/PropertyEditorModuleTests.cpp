// The property editor as a module: loaded by name, registrations kept by name, unloaded and loaded
// again; and the interface a customization module compiles against.
#include "DetailCategoryBuilder.h"
#include "DetailLayoutBuilder.h"
#include "DetailWidgetRow.h"
#include "IDetailChildrenBuilder.h"
#include "IDetailCustomization.h"
#include "IDetailGroup.h"
#include "IDetailPropertyRow.h"
#include "IDetailsView.h"
#include "IPropertyTypeCustomization.h"
#include "Modules/ModuleManager.h"
#include "PropertyEditing.h"
#include "PropertyEditorModule.h"
#include "PropertyHandle.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Text/STextBlock.h"

#include "TestLayouts.h"

#include <gtest/gtest.h>

namespace
{
	// A class layout written the way the editor module writes one: a category, handles fetched by
	// name, groups, rows with visibility getters and change callbacks bound to the instance, a
	// custom row with a button (the property-type layout is TestLayouts.h's).
	class FSampleClassLayout : public IDetailCustomization
	{
	public:
		static TSharedRef<IDetailCustomization> MakeInstance()
		{
			return MakeShareable(new FSampleClassLayout);
		}

		using IDetailCustomization::CustomizeDetails;
		void CustomizeDetails(IDetailLayoutBuilder& DetailBuilder) override
		{
			IDetailCategoryBuilder& Category =
				DetailBuilder.EditCategory(TEXT("Varo"), FText::FromString(TEXT("Varo")), ECategoryPriority::Default);
			ModeHandle = DetailBuilder.GetProperty(TEXT("Mode"));
			if (ModeHandle->IsValidHandle())
			{
				ModeHandle->GetValue(CachedMode);
				ModeHandle->SetOnPropertyValueChanged(FSimpleDelegate::CreateSP(this, &FSampleClassLayout::OnModeChanged));
			}
			IDetailGroup& Group = Category.AddGroup(TEXT("Spawn"), FText::FromString(TEXT("Spawn")), false, false);
			Group.AddPropertyRow(ModeHandle.ToSharedRef());
			Group.AddPropertyRow(ModeHandle.ToSharedRef())
				.Visibility(TAttribute<EVisibility>(this, &FSampleClassLayout::GetRowVisibility));
			IDetailGroup& Nested = Group.AddGroup(TEXT("Event"), FText::AsCultureInvariant(TEXT("Event")), false);
			Nested.AddPropertyRow(ModeHandle.ToSharedRef()).Visibility(EVisibility::Hidden);
			Category.AddCustomRow(FText::FromString(TEXT("Note")))
				.NameContent()[SNew(STextBlock).Text(FText::FromString(TEXT("Note"))).Font(IDetailLayoutBuilder::GetDetailFont())]
				.ValueContent()[SNew(SButton).Text(FText::FromString(TEXT("Go")))];
			TArray<void*> RawData;
			ModeHandle->AccessRawData(RawData);
		}

	private:
		void OnModeChanged()
		{
			ModeHandle->GetValue(CachedMode);
		}

		EVisibility GetRowVisibility() const
		{
			return CachedMode == 0 ? EVisibility::Visible : EVisibility::Collapsed;
		}

		TSharedPtr<IPropertyHandle> ModeHandle;
		uint8 CachedMode = 0;
	};

	const FName PropertyEditorName(TEXT("PropertyEditor"));
} // namespace

TEST(PropertyEditorModuleTest, LoadsByNameUnloadsAndLoadsAgain)
{
	FModuleManager& Manager = FModuleManager::Get();
	FPropertyEditorModule& Loaded = FModuleManager::LoadModuleChecked<FPropertyEditorModule>(PropertyEditorName);
	EXPECT_TRUE(Manager.IsModuleLoaded(PropertyEditorName));
	EXPECT_EQ(&Loaded, &FModuleManager::GetModuleChecked<FPropertyEditorModule>(PropertyEditorName));

	Loaded.RegisterCustomClassLayout(TEXT("SampleClass"), FOnGetDetailCustomizationInstance::CreateStatic(&FSampleClassLayout::MakeInstance));
	Loaded.RegisterCustomPropertyTypeLayout(
		TEXT("SampleStruct"), FOnGetPropertyTypeCustomizationInstance::CreateStatic(&FTestSwitchedLayout::MakeInstance));
	EXPECT_TRUE(Loaded.HasCustomClassLayout(TEXT("SampleClass")));
	EXPECT_TRUE(Loaded.HasCustomPropertyTypeLayout(TEXT("SampleStruct")));
	Loaded.NotifyCustomizationModuleChanged();

	Loaded.UnregisterCustomPropertyTypeLayout(TEXT("SampleStruct"));
	EXPECT_FALSE(Loaded.HasCustomPropertyTypeLayout(TEXT("SampleStruct")));

	EXPECT_TRUE(Manager.UnloadModule(PropertyEditorName));
	EXPECT_FALSE(Manager.IsModuleLoaded(PropertyEditorName));

	// A fresh module starts with nothing registered but the engine's own object layout.
	FPropertyEditorModule& Reloaded = FModuleManager::LoadModuleChecked<FPropertyEditorModule>(PropertyEditorName);
	EXPECT_TRUE(Manager.IsModuleLoaded(PropertyEditorName));
	EXPECT_FALSE(Reloaded.HasCustomClassLayout(TEXT("SampleClass")));
	EXPECT_TRUE(Reloaded.HasCustomClassLayout(TEXT("Object")));
}
