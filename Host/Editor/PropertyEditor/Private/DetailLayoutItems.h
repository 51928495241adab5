// The pieces of a Details layout: categories, groups, property rows, rows of widgets, buttons, and
// the builder of the rows below a struct's header. Each keeps the visibility and enabled state its
// attributes had when the layout was last evaluated.
#pragma once

#include "CoreMinimal.h"
#include "DetailCategoryBuilder.h"
#include "DetailWidgetRow.h"
#include "Host/DetailsViewDrawing.h"
#include "IDetailChildrenBuilder.h"
#include "IDetailCustomNodeBuilder.h"
#include "IDetailGroup.h"
#include "IDetailPropertyRow.h"
#include "IPropertyTypeCustomization.h"
#include "PropertyNode.h"

class FDetailCategoryImpl;
class FDetailChildrenBuilderImpl;
class FDetailGroupImpl;
class FDetailLayoutBuilderImpl;
class FDetailPropertyRowImpl;
class UFunction;

// A row built from widgets, with its last evaluated state.
struct FDetailCustomRow
{
	FDetailWidgetRow Row;
	EVisibility CachedVisibility = EVisibility::Visible;
	bool bCachedEnabled = true;

	void Evaluate()
	{
		CachedVisibility = Row.VisibilityAttr.Get();
		bCachedEnabled = Row.IsEnabledAttr.Get();
	}
};

// A button of a CallInEditor function.
struct FDetailButton
{
	UFunction* Function = nullptr;
	FString Caption;
	FString ToolTip;
};

// A row a layout built entirely by itself (IDetailCustomNodeBuilder).
struct FDetailCustomBuilderItem
{
	TSharedPtr<IDetailCustomNodeBuilder> Builder;
	TSharedPtr<FDetailCustomRow> Header;
	TSharedPtr<FDetailChildrenBuilderImpl> Children;
};

enum class EDetailItemKind : uint8
{
	PropertyRow,
	Group,
	CustomRow,
	Button,
	CustomBuilder,
};

// One entry in a category, a group or below a struct header.
struct FDetailItem
{
	EDetailItemKind Kind = EDetailItemKind::PropertyRow;
	TSharedPtr<FDetailPropertyRowImpl> Row;
	TSharedPtr<FDetailGroupImpl> Group;
	TSharedPtr<FDetailCustomRow> Custom;
	TSharedPtr<FDetailButton> Button;
	TSharedPtr<FDetailCustomBuilderItem> Builder;

	static FDetailItem Of(const TSharedPtr<FDetailPropertyRowImpl>& InRow);
	static FDetailItem Of(const TSharedPtr<FDetailGroupImpl>& InGroup);
	static FDetailItem Of(const TSharedPtr<FDetailCustomRow>& InCustom);
	static FDetailItem Of(const TSharedPtr<FDetailButton>& InButton);
	static FDetailItem Of(const TSharedPtr<FDetailCustomBuilderItem>& InBuilder);
};

// Evaluates the attributes of every item (allocation-free).
void EvaluateItems(const TArray<FDetailItem>& Items);

// Where items go: a category's section, a group, the rows below a header. Everything made there
// shares the section's category and advanced flag.
struct FDetailPlacement
{
	FDetailLayoutBuilderImpl* Layout = nullptr;
	FDetailCategoryImpl* Category = nullptr;
	FDetailGroupImpl* Group = nullptr;
	bool bAdvanced = false;
};

class FDetailPropertyRowImpl : public IDetailPropertyRow
{
public:
	FDetailPropertyRowImpl(const FDetailPlacement& InPlacement, const TSharedPtr<FPropertyNode>& InNode);

	// Builds what the row holds: its struct's type layout, its members, its fixed-size array's
	// elements. An array's, set's or map's elements are built by BuildElementRows when the row is
	// open.
	void Build();

	// Makes the rows of a container's elements (the current ones).
	void BuildElementRows();

	void Evaluate();

	const TSharedPtr<FPropertyNode>& GetNode() const
	{
		return Node;
	}

	const FDetailPlacement& GetPlacement() const
	{
		return Placement;
	}

	FText GetRowDisplayName() const;
	FText GetRowToolTip() const;

	// IDetailPropertyRow
	IDetailPropertyRow& Visibility(TAttribute<EVisibility> InVisibility) override;
	IDetailPropertyRow& DisplayName(const FText& InDisplayName) override;
	IDetailPropertyRow& ToolTip(const FText& InToolTip) override;
	IDetailPropertyRow& IsEnabled(TAttribute<bool> InIsEnabled) override;
	IDetailPropertyRow& EditCondition(TAttribute<bool> EditConditionValue, FOnBooleanValueChanged OnEditConditionValueChanged) override;
	IDetailPropertyRow& ShowPropertyButtons(bool bInShowPropertyButtons) override;
	IDetailPropertyRow& ShouldAutoExpand(bool bForceExpansion = true) override;
	IDetailPropertyRow& OverrideResetToDefault(const FResetToDefaultOverride& ResetToDefault) override;
	TSharedPtr<IPropertyHandle> GetPropertyHandle() override;
	void GetDefaultWidgets(TSharedPtr<SWidget>& OutNameWidget, TSharedPtr<SWidget>& OutValueWidget, bool bAddWidgetDecoration = false) override;
	void GetDefaultWidgets(TSharedPtr<SWidget>& OutNameWidget, TSharedPtr<SWidget>& OutValueWidget, FDetailWidgetRow& Row,
		bool bAddWidgetDecoration = false) override;
	FDetailWidgetRow& CustomWidget(bool bShowChildren = false) override;
	FDetailWidgetDecl* CustomNameWidget() override;
	FDetailWidgetDecl* CustomValueWidget() override;

	// State read by the drawing.
	TAttribute<EVisibility> VisibilityAttr;
	TAttribute<bool> EnabledAttr;
	TAttribute<bool> EditConditionAttr;
	TOptional<FText> DisplayNameOverride;
	TOptional<FText> ToolTipOverride;
	bool bShowPropertyButtons = true;
	bool bForceAutoExpand = false;
	TOptional<FResetToDefaultOverride> ResetToDefaultOverride;

	// Set by CustomWidget: the row's own widgets replace the standard ones.
	TSharedPtr<FDetailCustomRow> CustomRow;
	bool bCustomShowChildren = false;

	// Set when a property-type layout built the row: its header and the rows below it.
	TSharedPtr<IPropertyTypeCustomization> TypeCustomization;
	TSharedPtr<FDetailCustomRow> HeaderRow;
	TSharedPtr<FDetailChildrenBuilderImpl> TypeChildren;

	// Without a type layout: member rows, or (while open) element rows.
	TArray<FDetailItem> Children;
	bool bElementRowsBuilt = false;

	EVisibility CachedVisibility = EVisibility::Visible;
	bool bCachedEnabled = true;

private:
	FDetailPlacement Placement;
	TSharedPtr<FPropertyNode> Node;
};

class FDetailGroupImpl : public IDetailGroup
{
public:
	FDetailGroupImpl(const FDetailPlacement& InPlacement, FName InName, const FText& InDisplayName, bool bInStartExpanded);

	void Evaluate();

	// IDetailGroup
	FDetailWidgetRow& HeaderRow() override;
	IDetailPropertyRow& HeaderProperty(TSharedRef<IPropertyHandle> PropertyHandle) override;
	FDetailWidgetRow& AddWidgetRow() override;
	IDetailPropertyRow& AddPropertyRow(TSharedRef<IPropertyHandle> PropertyHandle) override;
	IDetailGroup& AddGroup(FName NewGroupName, const FText& InLocalizedDisplayName, bool bInStartExpanded = false) override;
	void ToggleExpansion(bool bExpand) override;
	bool GetExpansionState() const override;
	void EnableReset(bool InValue) override;
	FDetailGroupReset& GetOnDetailGroupReset() override;
	FName GetGroupName() const override;
	TSharedPtr<IDetailPropertyRow> FindPropertyRow(TSharedRef<IPropertyHandle> PropertyHandle) const override;

	const FText& GetDisplayName() const
	{
		return DisplayName;
	}

	bool IsAdvanced() const
	{
		return Placement.bAdvanced;
	}

	TArray<FDetailItem> Items;
	TSharedPtr<FDetailCustomRow> Header;
	TSharedPtr<FDetailPropertyRowImpl> HeaderPropertyRow;

private:
	FDetailPlacement Placement;
	FName Name;
	FText DisplayName;
	bool bExpanded;
	bool bResetEnabled = false;
	FDetailGroupReset OnReset;
};

class FDetailChildrenBuilderImpl : public IDetailChildrenBuilder
{
public:
	explicit FDetailChildrenBuilderImpl(const FDetailPlacement& InPlacement);

	// IDetailChildrenBuilder
	IDetailChildrenBuilder& AddCustomBuilder(TSharedRef<IDetailCustomNodeBuilder> InCustomBuilder) override;
	IDetailGroup& AddGroup(FName GroupName, const FText& LocalizedDisplayName) override;
	FDetailWidgetRow& AddCustomRow(const FText& SearchString) override;
	IDetailPropertyRow& AddProperty(TSharedRef<IPropertyHandle> PropertyHandle) override;
	IDetailPropertyRow* AddExternalObjects(const TArray<UObject*>& Objects, FName UniqueIdName = NAME_None) override;
	IDetailPropertyRow* AddExternalObjectProperty(const TArray<UObject*>& Objects, FName PropertyName, FName UniqueIdName = NAME_None) override;
	IDetailPropertyRow* AddExternalStructure(TSharedRef<FStructOnScope> ChildStructure, FName UniqueIdName = NAME_None) override;
	IDetailPropertyRow* AddExternalStructureProperty(TSharedRef<FStructOnScope> ChildStructure, FName PropertyName, FName UniqueIdName = NAME_None) override;
	TArray<TSharedPtr<IPropertyHandle>> AddAllExternalStructureProperties(TSharedRef<FStructOnScope> ChildStructure) override;
	TSharedRef<SWidget> GenerateStructValueWidget(TSharedRef<IPropertyHandle> StructPropertyHandle) override;
	IDetailCategoryBuilder& GetParentCategory() const override;
	IDetailGroup* GetParentGroup() const override;

	TArray<FDetailItem> Items;

private:
	FDetailPlacement Placement;
};

class FDetailCategoryImpl : public IDetailCategoryBuilder
{
public:
	FDetailCategoryImpl(FDetailLayoutBuilderImpl& InLayout, FName InName, int32 InSortOrder, bool bInIsCustom, int32 InCreationIndex);

	FName GetCategoryName() const
	{
		return Name;
	}

	bool IsCustom() const
	{
		return bIsCustom;
	}

	int32 GetCreationIndex() const
	{
		return CreationIndex;
	}

	// Moves the category among the ones a customization edited.
	void MakeCustom(int32 InSortOrder);
	void SetDisplayName(const FText& InDisplayName);

	bool IsHidden() const
	{
		return bHidden || !bVisible;
	}

	void Hide()
	{
		bHidden = true;
	}

	// Whether it has any row; whether it has rows outside the advanced section.
	bool IsEmpty() const;
	bool HasSimpleRows() const;

	// A default row, in its place: after the category's own default rows come its sub-categories
	// ("A|B" gives the sub-category "B" in "A").
	void AddDefaultRow(const TSharedPtr<FDetailPropertyRowImpl>& Row, const FString& SubCategory);

	void Evaluate();

	FDetailPlacement PlacementFor(bool bAdvanced);

	// IDetailCategoryBuilder
	IDetailCategoryBuilder& InitiallyCollapsed(bool bShouldBeInitiallyCollapsed = true) override;
	IDetailCategoryBuilder& OnExpansionChanged(FOnBooleanValueChanged InOnExpansionChanged) override;
	IDetailCategoryBuilder& RestoreExpansionState(bool bRestore = true) override;
	IDetailCategoryBuilder& HeaderContent(TSharedRef<SWidget> InHeaderContent) override;
	IDetailPropertyRow& AddProperty(FName PropertyPath, UClass* ClassOutermost = nullptr, FName InstanceName = NAME_None,
		EPropertyLocation::Type Location = EPropertyLocation::Default) override;
	IDetailPropertyRow& AddProperty(TSharedPtr<IPropertyHandle> PropertyHandle, EPropertyLocation::Type Location = EPropertyLocation::Default) override;
	IDetailPropertyRow* AddExternalObjects(const TArray<UObject*>& Objects, EPropertyLocation::Type Location = EPropertyLocation::Default) override;
	IDetailPropertyRow* AddExternalObjectProperty(const TArray<UObject*>& Objects, FName PropertyName,
		EPropertyLocation::Type Location = EPropertyLocation::Default) override;
	IDetailPropertyRow* AddExternalStructure(TSharedPtr<FStructOnScope> StructData, EPropertyLocation::Type Location = EPropertyLocation::Default) override;
	IDetailPropertyRow* AddExternalStructureProperty(TSharedPtr<FStructOnScope> StructData, FName PropertyName,
		EPropertyLocation::Type Location = EPropertyLocation::Default) override;
	TArray<TSharedPtr<IPropertyHandle>> AddAllExternalStructureProperties(TSharedRef<FStructOnScope> StructData,
		EPropertyLocation::Type Location = EPropertyLocation::Default) override;
	FDetailWidgetRow& AddCustomRow(const FText& FilterString, bool bForAdvanced = false) override;
	void AddCustomBuilder(TSharedRef<IDetailCustomNodeBuilder> InCustomBuilder, bool bForAdvanced = false) override;
	IDetailGroup& AddGroup(FName GroupName, const FText& LocalizedDisplayName, bool bForAdvanced = false, bool bStartExpanded = false) override;
	void GetDefaultProperties(TArray<TSharedRef<IPropertyHandle>>& OutAllProperties, bool bSimpleProperties = true,
		bool bAdvancedProperties = true) override;
	const FText& GetDisplayName() const override;
	IDetailLayoutBuilder& GetParentLayout() const override;
	bool IsParentLayoutValid() const override;
	void SetCategoryVisibility(bool bIsVisible) override;
	void SetShowAdvanced(bool bInShowAdvanced) override;
	int32 GetSortOrder() const override;
	void SetSortOrder(int32 InSortOrder) override;

	// Added by the layout's object customization: a button in the category's custom section.
	void AddButton(const TSharedPtr<FDetailButton>& Button);

	// Rows added by customizations, then the default rows, each simple then advanced.
	TArray<FDetailItem> CustomSimple;
	TArray<FDetailItem> CustomAdvanced;
	TArray<FDetailItem> DefaultSimple;
	TArray<FDetailItem> DefaultAdvanced;
	// The sub-categories, in the order met, after the default rows of their section.
	TArray<TSharedPtr<FDetailGroupImpl>> SubCategoriesSimple;
	TArray<TSharedPtr<FDetailGroupImpl>> SubCategoriesAdvanced;
	// Rows of invalid handles: kept so that the reference a layout holds stays good, never drawn.
	TArray<TSharedPtr<FDetailPropertyRowImpl>> DetachedRows;

private:
	FDetailLayoutBuilderImpl* Layout;
	FName Name;
	FText DisplayName;
	int32 SortOrder;
	bool bIsCustom;
	int32 CreationIndex;
	bool bHidden = false;
	bool bVisible = true;
	bool bShowAdvanced = false;
	bool bInitiallyCollapsed = false;
	TSharedPtr<SWidget> HeaderContentWidget;
};

// The category a property is shown in by default: its Category metadata's first segment, and the
// rest as the sub-category ("A|B" gives "A" and "B").
void SplitPropertyCategory(const FProperty* Property, FName& OutCategory, FString& OutSubCategory);

// Structs whose row shows one value and no member rows, as the editor's own type layouts show them
// (gameplay tags and tag containers).
bool IsSingleValueStruct(const UScriptStruct* Struct);
