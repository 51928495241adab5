/*
 * Builds the tree of entries that makes up a Details layout and refreshes its visibility and
 * enabled state. Categories, groups and children builders turn each Add call into an item in one
 * of their lists, with property rows made through the layout's MakeRow so that they inherit the
 * placement they were added under. Evaluation is a separate pass: it walks the same lists from the
 * category down, reads the bound attributes once and stores the results in cached fields. An
 * attribute changed after a pass therefore shows only after the next one. Property nodes carry a
 * shared bCustomized flag, which keeps a property placed by hand out of a category's list of
 * default properties.
 */
#include "DetailLayoutItems.h"

#include "DetailLayoutBuilderImpl.h"
#include "PropertyHandleImpl.h"
#include "UObject/Class.h"

namespace
{
	// The stronger of two visibilities: collapsed over hidden over shown.
	EVisibility CombineVisibility(EVisibility A, EVisibility B)
	{
		if (A == EVisibility::Collapsed || B == EVisibility::Collapsed)
		{
			return EVisibility::Collapsed;
		}
		if (A == EVisibility::Hidden || B == EVisibility::Hidden)
		{
			return EVisibility::Hidden;
		}
		// Neither value hides the row, so the first argument stands.
		// FDetailPropertyRowImpl::Evaluate passes the row's own visibility there.
		return A;
	}
} // namespace

// Splits at the first bar for the category and at the last bar for the sub-category, dropping what
// lies between. "A|B|C" gives "A" and the rest "B|C", whose part after its last bar is "C". So
// "A|X|C" and "A|Y|C" come out the same. Without a bar the whole text is the category, and empty
// metadata gives NAME_None.
void SplitPropertyCategory(const FProperty* Property, FName& OutCategory, FString& OutSubCategory)
{
	const FString& Category = Property->GetMetaData(TEXT("Category"));
	int32 Bar = INDEX_NONE;
	if (Category.FindChar(TEXT('|'), Bar))
	{
		OutCategory = FName(*Category.Left(Bar));
		const FString Rest = Category.Mid(Bar + 1);
		int32 LastBar = INDEX_NONE;
		OutSubCategory = Rest.FindLastChar(TEXT('|'), LastBar) ? Rest.Mid(LastBar + 1) : Rest;
	}
	else
	{
		OutCategory = Category.IsEmpty() ? FName(NAME_None) : FName(*Category);
		OutSubCategory.Reset();
	}
}

// Compares the struct's own name only, so a struct derived from one of these does not match. Null
// gives false.
bool IsSingleValueStruct(const UScriptStruct* Struct)
{
	if (!Struct)
	{
		return false;
	}
	const FName Name = Struct->GetFName();
	return Name == FName(TEXT("GameplayTagContainer")) || Name == FName(TEXT("GameplayTag"));
}

// ---- items ------------------------------------------------------------------------------------

namespace
{
	// Fills the one pointer that Slot selects and sets the matching Kind, leaving the other
	// pointers null. Code that reads an item must switch on Kind before it follows a pointer, so
	// Kind and Slot have to agree in each Of overload.
	template <typename ItemType>
	FDetailItem MakeItem(EDetailItemKind Kind, TSharedPtr<ItemType> FDetailItem::*Slot, const TSharedPtr<ItemType>& Value)
	{
		FDetailItem Item;
		Item.Kind = Kind;
		Item.*Slot = Value;
		return Item;
	}
} // namespace

FDetailItem FDetailItem::Of(const TSharedPtr<FDetailPropertyRowImpl>& InRow)
{
	return MakeItem(EDetailItemKind::PropertyRow, &FDetailItem::Row, InRow);
}

FDetailItem FDetailItem::Of(const TSharedPtr<FDetailGroupImpl>& InGroup)
{
	return MakeItem(EDetailItemKind::Group, &FDetailItem::Group, InGroup);
}

FDetailItem FDetailItem::Of(const TSharedPtr<FDetailCustomRow>& InCustom)
{
	return MakeItem(EDetailItemKind::CustomRow, &FDetailItem::Custom, InCustom);
}

FDetailItem FDetailItem::Of(const TSharedPtr<FDetailButton>& InButton)
{
	return MakeItem(EDetailItemKind::Button, &FDetailItem::Button, InButton);
}

FDetailItem FDetailItem::Of(const TSharedPtr<FDetailCustomBuilderItem>& InBuilder)
{
	return MakeItem(EDetailItemKind::CustomBuilder, &FDetailItem::Builder, InBuilder);
}

// Recurses through the whole tree: rows and groups call back into this function for their own
// lists, and a custom builder's children are walked here. A new item kind needs a case, or its
// cached state stays at its defaults.
void EvaluateItems(const TArray<FDetailItem>& Items)
{
	for (const FDetailItem& Item : Items)
	{
		switch (Item.Kind)
		{
		case EDetailItemKind::PropertyRow:
			Item.Row->Evaluate();
			break;
		case EDetailItemKind::Group:
			Item.Group->Evaluate();
			break;
		case EDetailItemKind::CustomRow:
			Item.Custom->Evaluate();
			break;
		case EDetailItemKind::CustomBuilder:
			Item.Builder->Header->Evaluate();
			EvaluateItems(Item.Builder->Children->Items);
			break;
		// A button has no attributes, so there is nothing to refresh.
		case EDetailItemKind::Button:
			break;
		}
	}
}

namespace
{
	// Runs both of the builder's callbacks at once, so its rows exist as soon as the item does.
	// Header and Children must be created first because the callbacks write straight into them.
	// The item keeps a reference to the builder along with what it generated.
	TSharedPtr<FDetailCustomBuilderItem> MakeCustomBuilderItem(const FDetailPlacement& Placement, const TSharedRef<IDetailCustomNodeBuilder>& Builder)
	{
		TSharedPtr<FDetailCustomBuilderItem> Item = MakeShared<FDetailCustomBuilderItem>();
		Item->Builder = Builder;
		Item->Header = MakeShared<FDetailCustomRow>();
		Item->Children = MakeShared<FDetailChildrenBuilderImpl>(Placement);
		Builder->GenerateHeaderRowContent(Item->Header->Row);
		Builder->GenerateChildContent(*Item->Children);
		return Item;
	}
} // namespace

// ---- property rows ----------------------------------------------------------------------------

FDetailPropertyRowImpl::FDetailPropertyRowImpl(const FDetailPlacement& InPlacement, const TSharedPtr<FPropertyNode>& InNode)
	: VisibilityAttr(EVisibility::Visible)
	, EnabledAttr(true)
	, Placement(InPlacement)
	, Node(InNode)
{
}

// Decides what lies below the row, first match wins: elements of a fixed-size array, a type
// customization, no rows for a single-value struct, then one row per struct member. A row without
// a node, such as a detached one, stays empty.
void FDetailPropertyRowImpl::Build()
{
	if (!Node)
	{
		return;
	}
	FDetailPlacement ChildPlacement = Placement;
	// Rows below a property row belong to that row and not to the group around it, so they must
	// not report the group as their parent. Category and advanced flag are kept.
	ChildPlacement.Group = nullptr;
	// Tested before the struct case, so a fixed-size array of structs is first split into its
	// elements instead of being treated as one struct.
	if (Node->IsStaticArray())
	{
		for (int32 Index = 0; Index < Node->GetNumChildNodes(); ++Index)
		{
			Children.Add(FDetailItem::Of(Placement.Layout->MakeRow(ChildPlacement, Node->GetChildNode(Index))));
		}
		return;
	}
	FStructProperty* StructProperty = Node->AsStruct();
	if (!StructProperty)
	{
		return;
	}
	// Asked for before the single-value test, so a customization wins even for the structs that
	// test names.
	TypeCustomization = Placement.Layout->MakeTypeCustomization(Node.ToSharedRef());
	if (TypeCustomization)
	{
		HeaderRow = MakeShared<FDetailCustomRow>();
		TypeChildren = MakeShared<FDetailChildrenBuilderImpl>(ChildPlacement);
		const TSharedRef<IPropertyHandle> Handle = FPropertyHandleImpl::Make(Node);
		IPropertyTypeCustomizationUtils& Utils = Placement.Layout->GetTypeCustomizationUtils();
		// The header comes before the children, as in the editor; customizations commonly look up
		// child handles in the first call and use them in the second.
		TypeCustomization->CustomizeHeader(Handle, HeaderRow->Row, Utils);
		TypeCustomization->CustomizeChildren(Handle, *TypeChildren, Utils);
		// Returning here leaves Children empty: below a customized struct appear only the rows the
		// customization added to TypeChildren, not the members by default.
		return;
	}
	if (IsSingleValueStruct(StructProperty->Struct))
	{
		return;
	}
	for (int32 Index = 0; Index < Node->GetNumChildNodes(); ++Index)
	{
		Children.Add(FDetailItem::Of(Placement.Layout->MakeRow(ChildPlacement, Node->GetChildNode(Index))));
	}
}

// Brings the element rows in line with the container's current child nodes. It can be called
// repeatedly: when the rows already match, it returns without making or evaluating anything. A row
// that is not a dynamic container is left untouched.
void FDetailPropertyRowImpl::BuildElementRows()
{
	if (!Node || !Node->IsDynamicContainer())
	{
		return;
	}
	const int32 Count = Node->GetNumChildNodes();
	// The flag matters for an empty container, where zero rows equal zero elements before the
	// first build as well. After that, rows are current only if the count and the node at each
	// index agree.
	bool bCurrent = bElementRowsBuilt && Children.Num() == Count;
	for (int32 Index = 0; bCurrent && Index < Count; ++Index)
	{
		// Build and this method put only property rows into Children, so Row can be read without
		// looking at Kind.
		bCurrent = Children[Index].Row->GetNode() == Node->GetChildNode(Index);
	}
	if (bCurrent)
	{
		return;
	}
	FDetailPlacement ChildPlacement = Placement;
	ChildPlacement.Group = nullptr;
	TArray<FDetailItem> Elements;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const TSharedPtr<FPropertyNode> Element = Node->GetChildNode(Index);
		// A row is reused only when the same node sits at the same index, which keeps the settings
		// and open sub-rows it has. If nodes N0, N1, N2 become N0, N2, the row of N0 is kept,
		// index 1 compares N1 with N2 and gets a new row, and the old third row is dropped.
		if (Children.IsValidIndex(Index) && Children[Index].Row->GetNode() == Element)
		{
			Elements.Add(Children[Index]);
		}
		else
		{
			Elements.Add(FDetailItem::Of(Placement.Layout->MakeRow(ChildPlacement, Element)));
		}
	}
	Children = MoveTemp(Elements);
	bElementRowsBuilt = true;
	// New rows would otherwise show their default cached state, visible and enabled, until the
	// next full pass.
	EvaluateItems(Children);
}

// Merges the row's own attributes with those of its custom widgets and its type header: the
// strongest visibility wins, and it is enabled only if all agree. For example, a visible row with
// a hidden custom row and a collapsed header is cached as collapsed. The result is not passed
// down; children cache their own state, even below a collapsed row.
void FDetailPropertyRowImpl::Evaluate()
{
	EVisibility Visibility = VisibilityAttr.Get();
	// An edit condition that was never set must not disable the row, hence the IsSet test before
	// its value is used.
	bool bEnabled = EnabledAttr.Get() && (!EditConditionAttr.IsSet() || EditConditionAttr.Get());
	if (CustomRow)
	{
		CustomRow->Evaluate();
		Visibility = CombineVisibility(Visibility, CustomRow->CachedVisibility);
		bEnabled = bEnabled && CustomRow->bCachedEnabled;
	}
	if (HeaderRow)
	{
		HeaderRow->Evaluate();
		Visibility = CombineVisibility(Visibility, HeaderRow->CachedVisibility);
		bEnabled = bEnabled && HeaderRow->bCachedEnabled;
	}
	CachedVisibility = Visibility;
	bCachedEnabled = bEnabled;
	EvaluateItems(Children);
	if (TypeChildren)
	{
		EvaluateItems(TypeChildren->Items);
	}
}

// An override wins as soon as it is set, even if its text is empty. Without an override, a row
// that has no node gives empty text.
FText FDetailPropertyRowImpl::GetRowDisplayName() const
{
	if (DisplayNameOverride.IsSet())
	{
		return DisplayNameOverride.GetValue();
	}
	return Node ? Node->GetDisplayName() : FText::GetEmpty();
}

FText FDetailPropertyRowImpl::GetRowToolTip() const
{
	if (ToolTipOverride.IsSet())
	{
		return ToolTipOverride.GetValue();
	}
	return Node ? Node->GetToolTip() : FText::GetEmpty();
}

// Replaces the attribute but not the cached value, so the change shows after the next Evaluate.
IDetailPropertyRow& FDetailPropertyRowImpl::Visibility(TAttribute<EVisibility> InVisibility)
{
	VisibilityAttr = MoveTemp(InVisibility);
	return *this;
}

IDetailPropertyRow& FDetailPropertyRowImpl::DisplayName(const FText& InDisplayName)
{
	DisplayNameOverride = InDisplayName;
	return *this;
}

IDetailPropertyRow& FDetailPropertyRowImpl::ToolTip(const FText& InToolTip)
{
	ToolTipOverride = InToolTip;
	return *this;
}

IDetailPropertyRow& FDetailPropertyRowImpl::IsEnabled(TAttribute<bool> InIsEnabled)
{
	EnabledAttr = MoveTemp(InIsEnabled);
	return *this;
}

// Kept apart from EnabledAttr, so IsEnabled and the edit condition can be set in either order and
// both must hold.
IDetailPropertyRow& FDetailPropertyRowImpl::EditCondition(TAttribute<bool> EditConditionValue, FOnBooleanValueChanged OnEditConditionValueChanged)
{
	(void)OnEditConditionValueChanged;
	EditConditionAttr = MoveTemp(EditConditionValue);
	return *this;
}

IDetailPropertyRow& FDetailPropertyRowImpl::ShowPropertyButtons(bool bInShowPropertyButtons)
{
	bShowPropertyButtons = bInShowPropertyButtons;
	return *this;
}

IDetailPropertyRow& FDetailPropertyRowImpl::ShouldAutoExpand(bool bForceExpansion)
{
	bForceAutoExpand = bForceExpansion;
	return *this;
}

IDetailPropertyRow& FDetailPropertyRowImpl::OverrideResetToDefault(const FResetToDefaultOverride& ResetToDefault)
{
	ResetToDefaultOverride = ResetToDefault;
	return *this;
}

TSharedPtr<IPropertyHandle> FDetailPropertyRowImpl::GetPropertyHandle()
{
	return FPropertyHandleImpl::Make(Node);
}

void FDetailPropertyRowImpl::GetDefaultWidgets(TSharedPtr<SWidget>& OutNameWidget, TSharedPtr<SWidget>& OutValueWidget, bool bAddWidgetDecoration)
{
	(void)bAddWidgetDecoration;
	const TSharedRef<IPropertyHandle> Handle = FPropertyHandleImpl::Make(Node);
	// The name and tooltip are read at this moment. DisplayName and ToolTip have to be called
	// earlier for their texts to reach this widget.
	OutNameWidget = Handle->CreatePropertyNameWidget(GetRowDisplayName(), GetRowToolTip());
	OutValueWidget = Handle->CreatePropertyValueWidget();
}

void FDetailPropertyRowImpl::GetDefaultWidgets(
	TSharedPtr<SWidget>& OutNameWidget, TSharedPtr<SWidget>& OutValueWidget, FDetailWidgetRow& Row, bool bAddWidgetDecoration)
{
	(void)Row;
	GetDefaultWidgets(OutNameWidget, OutValueWidget, bAddWidgetDecoration);
}

// Creates the custom row on the first call and hands out the same one afterwards, so name and
// value can be filled by separate calls. The last call decides bCustomShowChildren.
FDetailWidgetRow& FDetailPropertyRowImpl::CustomWidget(bool bShowChildren)
{
	if (!CustomRow)
	{
		CustomRow = MakeShared<FDetailCustomRow>();
	}
	bCustomShowChildren = bShowChildren;
	return CustomRow->Row;
}

// Goes through CustomWidget with true, so asking for just the name or value slot also keeps the
// children shown, even after an earlier CustomWidget(false).
FDetailWidgetDecl* FDetailPropertyRowImpl::CustomNameWidget()
{
	return &CustomWidget(true).NameContent();
}

FDetailWidgetDecl* FDetailPropertyRowImpl::CustomValueWidget()
{
	return &CustomWidget(true).ValueContent();
}

// ---- groups -----------------------------------------------------------------------------------

FDetailGroupImpl::FDetailGroupImpl(const FDetailPlacement& InPlacement, FName InName, const FText& InDisplayName, bool bInStartExpanded)
	: Placement(InPlacement)
	, Name(InName)
	, DisplayName(InDisplayName)
	, bExpanded(bInStartExpanded)
{
	// Only this group's copy of the placement changes, so whatever is added here names this group
	// as its parent while the outer placement stays as it was. The pointer is raw, so the group
	// must stay at its address while its items use it.
	Placement.Group = this;
}

void FDetailGroupImpl::Evaluate()
{
	if (Header)
	{
		Header->Evaluate();
	}
	// The header's property row is not part of Items, so the walk over them would miss it.
	if (HeaderPropertyRow)
	{
		HeaderPropertyRow->Evaluate();
	}
	EvaluateItems(Items);
}

FDetailWidgetRow& FDetailGroupImpl::HeaderRow()
{
	if (!Header)
	{
		Header = MakeShared<FDetailCustomRow>();
	}
	return Header->Row;
}

// A second call replaces the group's hold on the earlier header row, so a reference from the first
// call should not be kept. The handle must have a node.
IDetailPropertyRow& FDetailGroupImpl::HeaderProperty(TSharedRef<IPropertyHandle> PropertyHandle)
{
	const TSharedPtr<FPropertyNode> Node = FPropertyHandleImpl::NodeOf(*PropertyHandle);
	check(Node.IsValid());
	// Marks the property as placed by hand, so that GetDefaultProperties leaves it out from now
	// on.
	Node->bCustomized = true;
	HeaderPropertyRow = Placement.Layout->MakeRow(Placement, Node);
	return *HeaderPropertyRow;
}

FDetailWidgetRow& FDetailGroupImpl::AddWidgetRow()
{
	// Allocated on its own because the caller keeps a reference to its Row: Items may move its
	// elements when it grows, but the shared row stays where it is. The other Add methods rely on
	// the same thing.
	TSharedPtr<FDetailCustomRow> Custom = MakeShared<FDetailCustomRow>();
	Items.Add(FDetailItem::Of(Custom));
	return Custom->Row;
}

IDetailPropertyRow& FDetailGroupImpl::AddPropertyRow(TSharedRef<IPropertyHandle> PropertyHandle)
{
	// As in the editor: a handle the layout could not find is a mistake of the layout.
	check(PropertyHandle->IsValidHandle());
	const TSharedPtr<FPropertyNode> Node = FPropertyHandleImpl::NodeOf(*PropertyHandle);
	Node->bCustomized = true;
	TSharedPtr<FDetailPropertyRowImpl> Row = Placement.Layout->MakeRow(Placement, Node);
	Items.Add(FDetailItem::Of(Row));
	return *Row;
}

IDetailGroup& FDetailGroupImpl::AddGroup(FName NewGroupName, const FText& InLocalizedDisplayName, bool bInStartExpanded)
{
	// Passes on this group's placement, which gives the nested group the same category and
	// advanced flag; its constructor then puts itself in as the parent.
	TSharedPtr<FDetailGroupImpl> Group = MakeShared<FDetailGroupImpl>(Placement, NewGroupName, InLocalizedDisplayName, bInStartExpanded);
	Items.Add(FDetailItem::Of(Group));
	return *Group;
}

void FDetailGroupImpl::ToggleExpansion(bool bExpand)
{
	bExpanded = bExpand;
}

bool FDetailGroupImpl::GetExpansionState() const
{
	return bExpanded;
}

void FDetailGroupImpl::EnableReset(bool InValue)
{
	bResetEnabled = InValue;
}

IDetailGroup::FDetailGroupReset& FDetailGroupImpl::GetOnDetailGroupReset()
{
	return OnReset;
}

FName FDetailGroupImpl::GetGroupName() const
{
	return Name;
}

// Searches depth first in item order and returns the first match. Only Items and nested groups are
// searched, not the header's property row, rows below a struct or those of a custom builder.
TSharedPtr<IDetailPropertyRow> FDetailGroupImpl::FindPropertyRow(TSharedRef<IPropertyHandle> PropertyHandle) const
{
	const TSharedPtr<FPropertyNode> Node = FPropertyHandleImpl::NodeOf(*PropertyHandle);
	for (const FDetailItem& Item : Items)
	{
		// The test of Node keeps a handle without a node from matching a row that has none either,
		// since two null pointers compare equal.
		if (Item.Kind == EDetailItemKind::PropertyRow && Node && Item.Row->GetNode() == Node)
		{
			return Item.Row;
		}
		if (Item.Kind == EDetailItemKind::Group)
		{
			if (TSharedPtr<IDetailPropertyRow> Found = Item.Group->FindPropertyRow(PropertyHandle))
			{
				return Found;
			}
		}
	}
	return nullptr;
}

// ---- rows below a struct header ----------------------------------------------------------------

FDetailChildrenBuilderImpl::FDetailChildrenBuilderImpl(const FDetailPlacement& InPlacement)
	: Placement(InPlacement)
{
}

IDetailChildrenBuilder& FDetailChildrenBuilderImpl::AddCustomBuilder(TSharedRef<IDetailCustomNodeBuilder> InCustomBuilder)
{
	Items.Add(FDetailItem::Of(MakeCustomBuilderItem(Placement, InCustomBuilder)));
	return *this;
}

IDetailGroup& FDetailChildrenBuilderImpl::AddGroup(FName GroupName, const FText& LocalizedDisplayName)
{
	TSharedPtr<FDetailGroupImpl> Group = MakeShared<FDetailGroupImpl>(Placement, GroupName, LocalizedDisplayName, false);
	Items.Add(FDetailItem::Of(Group));
	return *Group;
}

FDetailWidgetRow& FDetailChildrenBuilderImpl::AddCustomRow(const FText& SearchString)
{
	TSharedPtr<FDetailCustomRow> Custom = MakeShared<FDetailCustomRow>();
	Custom->Row.FilterString(SearchString);
	Items.Add(FDetailItem::Of(Custom));
	return Custom->Row;
}

IDetailPropertyRow& FDetailChildrenBuilderImpl::AddProperty(TSharedRef<IPropertyHandle> PropertyHandle)
{
	const TSharedPtr<FPropertyNode> Node = FPropertyHandleImpl::NodeOf(*PropertyHandle);
	// The handle may have no node to mark; the row is requested either way.
	if (Node)
	{
		Node->bCustomized = true;
	}
	TSharedPtr<FDetailPropertyRowImpl> Row = Placement.Layout->MakeRow(Placement, Node);
	Items.Add(FDetailItem::Of(Row));
	return *Row;
}

IDetailPropertyRow* FDetailChildrenBuilderImpl::AddExternalObjects(const TArray<UObject*>& Objects, FName UniqueIdName)
{
	(void)Objects;
	(void)UniqueIdName;
	return nullptr;
}

IDetailPropertyRow* FDetailChildrenBuilderImpl::AddExternalObjectProperty(const TArray<UObject*>& Objects, FName PropertyName, FName UniqueIdName)
{
	(void)Objects;
	(void)PropertyName;
	(void)UniqueIdName;
	return nullptr;
}

IDetailPropertyRow* FDetailChildrenBuilderImpl::AddExternalStructure(TSharedRef<FStructOnScope> ChildStructure, FName UniqueIdName)
{
	(void)ChildStructure;
	(void)UniqueIdName;
	return nullptr;
}

IDetailPropertyRow* FDetailChildrenBuilderImpl::AddExternalStructureProperty(
	TSharedRef<FStructOnScope> ChildStructure, FName PropertyName, FName UniqueIdName)
{
	(void)ChildStructure;
	(void)PropertyName;
	(void)UniqueIdName;
	return nullptr;
}

TArray<TSharedPtr<IPropertyHandle>> FDetailChildrenBuilderImpl::AddAllExternalStructureProperties(TSharedRef<FStructOnScope> ChildStructure)
{
	(void)ChildStructure;
	return {};
}

TSharedRef<SWidget> FDetailChildrenBuilderImpl::GenerateStructValueWidget(TSharedRef<IPropertyHandle> StructPropertyHandle)
{
	return StructPropertyHandle->CreatePropertyValueWidget();
}

IDetailCategoryBuilder& FDetailChildrenBuilderImpl::GetParentCategory() const
{
	// A default placement has no category, so a builder must be made from one that does, such as
	// what PlacementFor returns.
	check(Placement.Category);
	return *Placement.Category;
}

// Null when the rows lie directly in a category or below a property row, because Build clears the
// group for those.
IDetailGroup* FDetailChildrenBuilderImpl::GetParentGroup() const
{
	return Placement.Group;
}

// ---- categories -------------------------------------------------------------------------------

FDetailCategoryImpl::FDetailCategoryImpl(FDetailLayoutBuilderImpl& InLayout, FName InName, int32 InSortOrder, bool bInIsCustom, int32 InCreationIndex)
	: Layout(&InLayout)
	, Name(InName)
	, SortOrder(InSortOrder)
	, bIsCustom(bInIsCustom)
	, CreationIndex(InCreationIndex)
{
	// Properties without Category metadata end up under NAME_None, which needs a readable title.
	if (Name.IsNone())
	{
		DisplayName = FText::FromString(TEXT("General"));
	}
	else
	{
		// Turns an identifier into words, for example "MaxSpeed" into "Max Speed". The false says
		// the name is not that of a bool, so a leading "b" is kept.
		DisplayName = FText::FromString(FName::NameToDisplayString(Name.ToString(), false));
	}
}

void FDetailCategoryImpl::MakeCustom(int32 InSortOrder)
{
	bIsCustom = true;
	SortOrder = InSortOrder;
}

void FDetailCategoryImpl::SetDisplayName(const FText& InDisplayName)
{
	DisplayName = InDisplayName;
}

// Looks at the six lists that hold shown entries. DetachedRows is left out, so a category that
// received only invalid handles still counts as empty.
bool FDetailCategoryImpl::IsEmpty() const
{
	return CustomSimple.Num() == 0 && CustomAdvanced.Num() == 0 && DefaultSimple.Num() == 0 && DefaultAdvanced.Num() == 0
		&& SubCategoriesSimple.Num() == 0 && SubCategoriesAdvanced.Num() == 0;
}

bool FDetailCategoryImpl::HasSimpleRows() const
{
	return CustomSimple.Num() > 0 || DefaultSimple.Num() > 0 || SubCategoriesSimple.Num() > 0;
}

// Takes the section from the row's own placement, so the row must have been made with the right
// advanced flag. One sub-category name can then give two groups, one among the simple rows and one
// among the advanced.
void FDetailCategoryImpl::AddDefaultRow(const TSharedPtr<FDetailPropertyRowImpl>& Row, const FString& SubCategory)
{
	const bool bAdvanced = Row->GetPlacement().bAdvanced;
	if (SubCategory.IsEmpty())
	{
		(bAdvanced ? DefaultAdvanced : DefaultSimple).Add(FDetailItem::Of(Row));
		return;
	}
	TArray<TSharedPtr<FDetailGroupImpl>>& SubCategories = bAdvanced ? SubCategoriesAdvanced : SubCategoriesSimple;
	const FName SubName(*SubCategory);
	for (const TSharedPtr<FDetailGroupImpl>& Existing : SubCategories)
	{
		// Names compare without regard to case, so "Limits" and "limits" share one group, titled
		// as first met. Groups made through AddGroup live in the custom lists and are not joined
		// with these.
		if (Existing->GetGroupName() == SubName)
		{
			Existing->Items.Add(FDetailItem::Of(Row));
			return;
		}
	}
	TSharedPtr<FDetailGroupImpl> Group =
		MakeShared<FDetailGroupImpl>(PlacementFor(bAdvanced), SubName, FText::AsCultureInvariant(SubCategory), true);
	Group->Items.Add(FDetailItem::Of(Row));
	SubCategories.Add(Group);
}

// Covers both sections whether or not the category is hidden, so bound attributes are called for
// rows that are not on screen too.
void FDetailCategoryImpl::Evaluate()
{
	EvaluateItems(CustomSimple);
	EvaluateItems(DefaultSimple);
	for (const TSharedPtr<FDetailGroupImpl>& Group : SubCategoriesSimple)
	{
		Group->Evaluate();
	}
	EvaluateItems(CustomAdvanced);
	EvaluateItems(DefaultAdvanced);
	for (const TSharedPtr<FDetailGroupImpl>& Group : SubCategoriesAdvanced)
	{
		Group->Evaluate();
	}
}

// Leaves Group null, which means directly in the category. Layout and category are raw pointers,
// so both must outlive the items made from this placement.
FDetailPlacement FDetailCategoryImpl::PlacementFor(bool bAdvanced)
{
	FDetailPlacement Placement;
	Placement.Layout = Layout;
	Placement.Category = this;
	Placement.bAdvanced = bAdvanced;
	return Placement;
}

IDetailCategoryBuilder& FDetailCategoryImpl::InitiallyCollapsed(bool bShouldBeInitiallyCollapsed)
{
	bInitiallyCollapsed = bShouldBeInitiallyCollapsed;
	return *this;
}

IDetailCategoryBuilder& FDetailCategoryImpl::OnExpansionChanged(FOnBooleanValueChanged InOnExpansionChanged)
{
	(void)InOnExpansionChanged;
	return *this;
}

IDetailCategoryBuilder& FDetailCategoryImpl::RestoreExpansionState(bool bRestore)
{
	(void)bRestore;
	return *this;
}

IDetailCategoryBuilder& FDetailCategoryImpl::HeaderContent(TSharedRef<SWidget> InHeaderContent)
{
	HeaderContentWidget = InHeaderContent;
	return *this;
}

IDetailPropertyRow& FDetailCategoryImpl::AddProperty(FName PropertyPath, UClass* ClassOutermost, FName InstanceName, EPropertyLocation::Type Location)
{
	return AddProperty(Layout->GetProperty(PropertyPath, ClassOutermost, InstanceName), Location);
}

IDetailPropertyRow& FDetailCategoryImpl::AddProperty(TSharedPtr<IPropertyHandle> PropertyHandle, EPropertyLocation::Type Location)
{
	// A null handle and a handle without a node are treated alike.
	const TSharedPtr<FPropertyNode> Node = PropertyHandle ? FPropertyHandleImpl::NodeOf(*PropertyHandle) : nullptr;
	if (!Node)
	{
		// As in the editor: the row of a property the layout could not find never appears.
		TSharedPtr<FDetailPropertyRowImpl> Detached = MakeShared<FDetailPropertyRowImpl>(PlacementFor(false), nullptr);
		// Each failed call gets its own row, so settings the layout chains onto it affect no other
		// row.
		DetachedRows.Add(Detached);
		return *Detached;
	}
	Node->bCustomized = true;
	// An explicit location beats the property's own flag. An advanced property goes to the
	// advanced section with Default, but to the simple one with Common; a plain property goes to
	// the advanced section only with Advanced.
	const bool bAdvanced = Location == EPropertyLocation::Advanced || (Location == EPropertyLocation::Default && Node->IsAdvanced());
	TSharedPtr<FDetailPropertyRowImpl> Row = Layout->MakeRow(PlacementFor(bAdvanced), Node);
	(bAdvanced ? CustomAdvanced : CustomSimple).Add(FDetailItem::Of(Row));
	return *Row;
}

IDetailPropertyRow* FDetailCategoryImpl::AddExternalObjects(const TArray<UObject*>& Objects, EPropertyLocation::Type Location)
{
	(void)Objects;
	(void)Location;
	return nullptr;
}

IDetailPropertyRow* FDetailCategoryImpl::AddExternalObjectProperty(const TArray<UObject*>& Objects, FName PropertyName, EPropertyLocation::Type Location)
{
	(void)Objects;
	(void)PropertyName;
	(void)Location;
	return nullptr;
}

IDetailPropertyRow* FDetailCategoryImpl::AddExternalStructure(TSharedPtr<FStructOnScope> StructData, EPropertyLocation::Type Location)
{
	(void)StructData;
	(void)Location;
	return nullptr;
}

IDetailPropertyRow* FDetailCategoryImpl::AddExternalStructureProperty(
	TSharedPtr<FStructOnScope> StructData, FName PropertyName, EPropertyLocation::Type Location)
{
	(void)StructData;
	(void)PropertyName;
	(void)Location;
	return nullptr;
}

TArray<TSharedPtr<IPropertyHandle>> FDetailCategoryImpl::AddAllExternalStructureProperties(
	TSharedRef<FStructOnScope> StructData, EPropertyLocation::Type Location)
{
	(void)StructData;
	(void)Location;
	return {};
}

FDetailWidgetRow& FDetailCategoryImpl::AddCustomRow(const FText& FilterString, bool bForAdvanced)
{
	TSharedPtr<FDetailCustomRow> Custom = MakeShared<FDetailCustomRow>();
	Custom->Row.FilterString(FilterString);
	(bForAdvanced ? CustomAdvanced : CustomSimple).Add(FDetailItem::Of(Custom));
	return Custom->Row;
}

// The builder's callbacks run inside this call, before the item joins the list.
void FDetailCategoryImpl::AddCustomBuilder(TSharedRef<IDetailCustomNodeBuilder> InCustomBuilder, bool bForAdvanced)
{
	(bForAdvanced ? CustomAdvanced : CustomSimple).Add(FDetailItem::Of(MakeCustomBuilderItem(PlacementFor(bForAdvanced), InCustomBuilder)));
}

IDetailGroup& FDetailCategoryImpl::AddGroup(FName GroupName, const FText& LocalizedDisplayName, bool bForAdvanced, bool bStartExpanded)
{
	TSharedPtr<FDetailGroupImpl> Group = MakeShared<FDetailGroupImpl>(PlacementFor(bForAdvanced), GroupName, LocalizedDisplayName, bStartExpanded);
	(bForAdvanced ? CustomAdvanced : CustomSimple).Add(FDetailItem::Of(Group));
	return *Group;
}

// Appends to the array without clearing it. The answer depends on when it is called, since
// properties already placed by hand are skipped. Sub-categories do not matter: a property under
// "A|B" is listed by category "A".
void FDetailCategoryImpl::GetDefaultProperties(TArray<TSharedRef<IPropertyHandle>>& OutAllProperties, bool bSimpleProperties, bool bAdvancedProperties)
{
	for (const TSharedPtr<FPropertyNode>& Node : Layout->GetRootNodes())
	{
		FName Category;
		FString SubCategory;
		SplitPropertyCategory(Node->GetProperty(), Category, SubCategory);
		if (Category != Name || Node->bCustomized)
		{
			continue;
		}
		// Each property is tested against the switch for its own kind, so with both switches off
		// nothing is added.
		if ((Node->IsAdvanced() && bAdvancedProperties) || (!Node->IsAdvanced() && bSimpleProperties))
		{
			OutAllProperties.Add(FPropertyHandleImpl::Make(Node));
		}
	}
}

const FText& FDetailCategoryImpl::GetDisplayName() const
{
	return DisplayName;
}

IDetailLayoutBuilder& FDetailCategoryImpl::GetParentLayout() const
{
	return *Layout;
}

bool FDetailCategoryImpl::IsParentLayoutValid() const
{
	return true;
}

// Works beside Hide and does not undo it: IsHidden is true if either says so, so passing true
// cannot bring back a category that was hidden that way.
void FDetailCategoryImpl::SetCategoryVisibility(bool bIsVisible)
{
	bVisible = bIsVisible;
}

void FDetailCategoryImpl::SetShowAdvanced(bool bInShowAdvanced)
{
	bShowAdvanced = bInShowAdvanced;
}

int32 FDetailCategoryImpl::GetSortOrder() const
{
	return SortOrder;
}

// Changes the position only; unlike MakeCustom, it does not mark the category as custom.
void FDetailCategoryImpl::SetSortOrder(int32 InSortOrder)
{
	SortOrder = InSortOrder;
}

// The button counts as a simple row, so a category holding nothing else is not empty.
void FDetailCategoryImpl::AddButton(const TSharedPtr<FDetailButton>& Button)
{
	CustomSimple.Add(FDetailItem::Of(Button));
}
