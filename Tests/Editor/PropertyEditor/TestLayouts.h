// The test customizations, written as a game's editor module writes its own: a class layout for the
// base test class and one for the derived class, a property-type layout for FDetailTestSwitched,
// and a record of which ran, which are alive and which callbacks fired.
#pragma once

#include "CoreMinimal.h"
#include "DetailTestTypes.h"
#include "PropertyEditing.h"
#include "Widgets/Text/STextBlock.h"

#include <string>
#include <vector>

// What the layouts did, in order, across one test.
struct FLayoutRecord
{
	static std::vector<std::string>& Events()
	{
		static std::vector<std::string> List;
		return List;
	}

	static void Add(const std::string& Event)
	{
		Events().push_back(Event);
	}

	static std::string Joined()
	{
		std::string Text;
		for (const std::string& Event : Events())
		{
			Text += (Text.empty() ? "" : ",") + Event;
		}
		return Text;
	}

	static int32& AliveClassLayouts()
	{
		static int32 Count = 0;
		return Count;
	}
};

// The base class's layout: moves one row into the custom section of its own category, hides one,
// and hides a whole category.
class FTestBaseLayout : public IDetailCustomization
{
public:
	static TSharedRef<IDetailCustomization> MakeInstance()
	{
		return MakeShareable(new FTestBaseLayout);
	}

	using IDetailCustomization::CustomizeDetails;
	void CustomizeDetails(IDetailLayoutBuilder& DetailBuilder) override
	{
		FLayoutRecord::Add("base");
		IDetailCategoryBuilder& Category = DetailBuilder.EditCategory(TEXT("BaseStuff"));
		Category.AddProperty(DetailBuilder.GetProperty(TEXT("BaseFine")), EPropertyLocation::Common);
		DetailBuilder.HideProperty(TEXT("ReadOnlyNumber"));
		DetailBuilder.HideCategory(TEXT("Outer"));
	}
};

// The derived class's layout: a category of its own with groups, a nested group, a row whose
// visibility is set twice, an advanced group, a custom row, and a change callback bound to itself.
class FTestDerivedLayout : public IDetailCustomization
{
public:
	FTestDerivedLayout()
	{
		++FLayoutRecord::AliveClassLayouts();
	}

	~FTestDerivedLayout() override
	{
		--FLayoutRecord::AliveClassLayouts();
	}

	static TSharedRef<IDetailCustomization> MakeInstance()
	{
		return MakeShareable(new FTestDerivedLayout);
	}

	// Set by tests: what the label row's getter answers.
	static EVisibility& LabelVisibility()
	{
		static EVisibility Visibility = EVisibility::Visible;
		return Visibility;
	}

	void PendingDelete() override
	{
		FLayoutRecord::Add("derived released");
	}

	using IDetailCustomization::CustomizeDetails;
	void CustomizeDetails(IDetailLayoutBuilder& DetailBuilder) override
	{
		FLayoutRecord::Add("derived");
		// Looked up among the derived class's own properties: the base's number is not found by
		// name alone.
		FLayoutRecord::Add(DetailBuilder.GetProperty(TEXT("BaseNumber"))->IsValidHandle() ? "base number found" : "base number missed");
		IDetailCategoryBuilder& Main = DetailBuilder.EditCategory(TEXT("Main"), FText::FromString(TEXT("Main Things")));
		ModeHandle = DetailBuilder.GetProperty(TEXT("Mode"));
		ModeHandle->SetOnPropertyValueChanged(FSimpleDelegate::CreateSP(this, &FTestDerivedLayout::OnModeChanged));

		IDetailGroup& Top = Main.AddGroup(TEXT("Top"), FText::FromString(TEXT("Top Group")), false, true);
		Top.AddPropertyRow(DetailBuilder.GetProperty(TEXT("Label")))
			.Visibility(EVisibility::Hidden)
			.Visibility(TAttribute<EVisibility>(this, &FTestDerivedLayout::GetLabelVisibility));
		Top.AddPropertyRow(ModeHandle.ToSharedRef()).DisplayName(FText::FromString(TEXT("Moving As")));
		IDetailGroup& Deeper = Top.AddGroup(TEXT("Deeper"), FText::AsCultureInvariant(TEXT("Deeper")));
		Deeper.AddPropertyRow(DetailBuilder.GetProperty(TEXT("Tag"))).ToolTip(FText::FromString(TEXT("A tag")));
		Deeper.AddPropertyRow(DetailBuilder.GetProperty(TEXT("BaseNumber"), UDetailTestBase::StaticClass()));

		IDetailGroup& Late = Main.AddGroup(TEXT("Late"), FText::FromString(TEXT("Late")), true, false);
		Late.AddPropertyRow(DetailBuilder.GetProperty(TEXT("bEnabled"))).IsEnabled(false);
		Main.AddCustomRow(FText::FromString(TEXT("Note")))
			.NameContent()[SNew(STextBlock).Text(FText::FromString(TEXT("Note")))]
			.ValueContent()[SNew(STextBlock).Text(FText::FromString(TEXT("written by the layout")))];
	}

private:
	void OnModeChanged()
	{
		uint8 Mode = 0;
		ModeHandle->GetValue(Mode);
		FLayoutRecord::Add("mode changed to " + std::to_string(Mode));
	}

	EVisibility GetLabelVisibility() const
	{
		return LabelVisibility();
	}

	TSharedPtr<IPropertyHandle> ModeHandle;
};

// FDetailTestSwitched's layout: a header with the name only; below it the switch, the amount shown
// only while the switch is on (read through its handle on every evaluation), and a group with the
// inner pair's count (found by a recursive search).
class FTestSwitchedLayout : public IPropertyTypeCustomization
{
public:
	static int32& Made()
	{
		static int32 Count = 0;
		return Count;
	}

	static TSharedRef<IPropertyTypeCustomization> MakeInstance()
	{
		++Made();
		return MakeShareable(new FTestSwitchedLayout);
	}

	void CustomizeHeader(TSharedRef<IPropertyHandle> StructPropertyHandle, FDetailWidgetRow& HeaderRow,
		IPropertyTypeCustomizationUtils& CustomizationUtils) override
	{
		(void)CustomizationUtils;
		HeaderRow.NameContent()[StructPropertyHandle->CreatePropertyNameWidget(FText::GetEmpty(), FText::GetEmpty(), false, true, true)];
	}

	void CustomizeChildren(TSharedRef<IPropertyHandle> StructPropertyHandle, IDetailChildrenBuilder& ChildBuilder,
		IPropertyTypeCustomizationUtils& CustomizationUtils) override
	{
		(void)CustomizationUtils;
		TSharedPtr<IPropertyHandle> Switch = StructPropertyHandle->GetChildHandle(TEXT("bOn"));
		ChildBuilder.AddProperty(Switch.ToSharedRef());
		ChildBuilder.AddProperty(StructPropertyHandle->GetChildHandle(TEXT("Amount")).ToSharedRef())
			.Visibility(TAttribute<EVisibility>::Create(TAttribute<EVisibility>::FGetter::CreateSP(
				this, &FTestSwitchedLayout::GetAmountVisibility, Switch.ToSharedRef())));
		IDetailGroup& More = ChildBuilder.AddGroup(TEXT("More"), FText::FromString(TEXT("More")));
		More.AddPropertyRow(StructPropertyHandle->GetChildHandle(TEXT("Count")).ToSharedRef());
	}

private:
	EVisibility GetAmountVisibility(TSharedRef<IPropertyHandle> Switch) const
	{
		bool bOn = false;
		Switch->GetValue(bOn);
		return bOn ? EVisibility::Visible : EVisibility::Collapsed;
	}
};
