#include "DetailLayoutBuilderImpl.h"

#include "AssetThumbnail.h"
#include "IDetailCustomization.h"
#include "IPropertyUtilities.h"
#include "PropertyHandleImpl.h"
#include "PropertyWidgets.h"
#include "SDetailsView.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	class FTypeCustomizationUtils : public IPropertyTypeCustomizationUtils
	{
	public:
		FTypeCustomizationUtils(TSharedPtr<FAssetThumbnailPool> InThumbnailPool, TSharedPtr<IPropertyUtilities> InUtilities)
			: ThumbnailPool(MoveTemp(InThumbnailPool))
			, Utilities(MoveTemp(InUtilities))
		{
		}

		TSharedPtr<FAssetThumbnailPool> GetThumbnailPool() const override
		{
			return ThumbnailPool;
		}

		TSharedPtr<IPropertyUtilities> GetPropertyUtilities() const override
		{
			return Utilities;
		}

	private:
		TSharedPtr<FAssetThumbnailPool> ThumbnailPool;
		TSharedPtr<IPropertyUtilities> Utilities;
	};

	// The registration that applies to a property of the type: one whose identifier claims it, else
	// the one without an identifier.
	const FPropertyTypeLayoutRegistration* PickTypeLayout(const FPropertyTypeLayoutRegistrations& Registrations, const IPropertyHandle& Handle)
	{
		const FPropertyTypeLayoutRegistration* Fallback = nullptr;
		for (const FPropertyTypeLayoutRegistration& Layout : Registrations.Layouts)
		{
			if (Layout.Identifier)
			{
				if (Layout.Identifier->IsPropertyTypeCustomized(Handle))
				{
					return &Layout;
				}
			}
			else
			{
				Fallback = &Layout;
			}
		}
		return Fallback;
	}

	const FPropertyTypeLayoutRegistrations* FindTypeLayouts(const TArray<FPropertyTypeLayoutRegistrations>& All, FName TypeName)
	{
		for (const FPropertyTypeLayoutRegistrations& Registrations : All)
		{
			if (Registrations.TypeName == TypeName)
			{
				return &Registrations;
			}
		}
		return nullptr;
	}

	// "Name", "Name[2]" or "Name(2)".
	bool ParsePathElement(const FString& Text, FString& OutName, int32& OutIndex)
	{
		OutIndex = INDEX_NONE;
		int32 Open = INDEX_NONE;
		if (!Text.FindChar(TEXT('['), Open) && !Text.FindChar(TEXT('('), Open))
		{
			OutName = Text;
			return !Text.IsEmpty();
		}
		const TCHAR Close = Text[Open] == TEXT('[') ? TEXT(']') : TEXT(')');
		if (Open == 0 || Text[Text.Len() - 1] != Close || Open + 2 > Text.Len() - 1)
		{
			return false;
		}
		const FString Digits = Text.Mid(Open + 1, Text.Len() - Open - 2);
		for (int32 Index = 0; Index < Digits.Len(); ++Index)
		{
			if (Digits[Index] < TEXT('0') || Digits[Index] > TEXT('9'))
			{
				return false;
			}
		}
		if (Digits.IsEmpty() || Digits.Len() > 9)
		{
			return false;
		}
		OutName = Text.Left(Open);
		OutIndex = FCString::Atoi(*Digits);
		return true;
	}

	FDetailWidgetDrawing DescribeWidget(const TSharedRef<SWidget>& Widget);

	FString FirstTextOf(const TSharedRef<SWidget>& Widget)
	{
		const FName Type = Widget->GetType();
		if (Type == FName(TEXT("STextBlock")))
		{
			return static_cast<const STextBlock&>(Widget.Get()).GetText().ToString();
		}
		if (Type == FName(TEXT("SButton")))
		{
			return static_cast<const SButton&>(Widget.Get()).GetCaption().ToString();
		}
		if (Type == FName(TEXT("SPropertyNameWidget")))
		{
			return static_cast<const SPropertyNameWidget&>(Widget.Get()).GetLabel().ToString();
		}
		if (Type == FName(TEXT("SPropertyValueWidget")))
		{
			return static_cast<const SPropertyValueWidget&>(Widget.Get()).GetValueText();
		}
		TArray<TSharedRef<SWidget>> Children;
		Widget->GetChildWidgets(Children);
		for (const TSharedRef<SWidget>& Child : Children)
		{
			FString Text = FirstTextOf(Child);
			if (!Text.IsEmpty())
			{
				return Text;
			}
		}
		return FString();
	}

	FDetailWidgetDrawing DescribeWidget(const TSharedRef<SWidget>& Widget)
	{
		FDetailWidgetDrawing Drawing;
		if (Widget == SNullWidget::NullWidget)
		{
			return Drawing;
		}
		Drawing.bEmpty = false;
		Drawing.WidgetType = Widget->GetTypeAsString();
		Drawing.Text = FirstTextOf(Widget);
		if (Widget->GetType() == FName(TEXT("SPropertyNameWidget")))
		{
			Drawing.bIsPropertyName = true;
			Drawing.bResetButton = static_cast<const SPropertyNameWidget&>(Widget.Get()).HasResetToDefaultButton();
		}
		return Drawing;
	}

	void DescribeRowColumns(const FDetailWidgetRow& Row, FDetailNodeDrawing& Out)
	{
		Out.bHasHeader = true;
		if (Row.WholeRowWidget.HasWidget() && !Row.HasColumns())
		{
			Out.HeaderName = DescribeWidget(Row.WholeRowWidget.Widget);
			return;
		}
		Out.HeaderName = DescribeWidget(Row.NameWidget.Widget);
		Out.HeaderValue = DescribeWidget(Row.ValueWidget.Widget);
	}

	// Draws items into nodes; every node inside the advanced section says so.
	class FLayoutDrawer
	{
	public:
		explicit FLayoutDrawer(SDetailsView& InView)
			: View(InView)
		{
		}

		void DrawItems(const TArray<FDetailItem>& Items, bool bAdvanced, TArray<FDetailNodeDrawing>& Out)
		{
			for (const FDetailItem& Item : Items)
			{
				DrawItem(Item, bAdvanced, Out);
			}
		}

		void DrawGroup(const FDetailGroupImpl& Group, bool bAdvanced, TArray<FDetailNodeDrawing>& Out)
		{
			FDetailNodeDrawing& Node = Out.AddDefaulted_GetRef();
			Node.Kind = EDetailNodeKind::Group;
			Node.Name = Group.GetGroupName().ToString();
			Node.DisplayName = Group.GetDisplayName().ToString();
			Node.bAdvanced = bAdvanced || Group.IsAdvanced();
			Node.bExpanded = Group.GetExpansionState();
			if (Group.Header)
			{
				Node.Visibility = Group.Header->CachedVisibility;
				Node.bEnabled = Group.Header->bCachedEnabled;
				DescribeRowColumns(Group.Header->Row, Node);
			}
			if (Group.HeaderPropertyRow)
			{
				DrawRow(*Group.HeaderPropertyRow, Node.bAdvanced, Node.Children);
			}
			DrawItems(Group.Items, Node.bAdvanced, Node.Children);
		}

	private:
		void DrawItem(const FDetailItem& Item, bool bAdvanced, TArray<FDetailNodeDrawing>& Out)
		{
			switch (Item.Kind)
			{
			case EDetailItemKind::PropertyRow:
				DrawRow(*Item.Row, bAdvanced, Out);
				break;
			case EDetailItemKind::Group:
				DrawGroup(*Item.Group, bAdvanced, Out);
				break;
			case EDetailItemKind::CustomRow:
			{
				FDetailNodeDrawing& Node = Out.AddDefaulted_GetRef();
				Node.Kind = EDetailNodeKind::Custom;
				const FDetailWidgetRow& Row = Item.Custom->Row;
				Node.Name = !Row.FilterTextString.IsEmpty() ? Row.FilterTextString.ToString() : Row.RowTagName.IsNone() ? FString() : Row.RowTagName.ToString();
				Node.bAdvanced = bAdvanced;
				Node.Visibility = Item.Custom->CachedVisibility;
				Node.bEnabled = Item.Custom->bCachedEnabled;
				DescribeRowColumns(Row, Node);
				Node.DisplayName = Node.HeaderName.Text;
				break;
			}
			case EDetailItemKind::Button:
			{
				FDetailNodeDrawing& Node = Out.AddDefaulted_GetRef();
				Node.Kind = EDetailNodeKind::Button;
				Node.Name = Item.Button->Function ? Item.Button->Function->GetName() : FString();
				Node.DisplayName = Item.Button->Caption;
				Node.ToolTip = Item.Button->ToolTip;
				Node.bAdvanced = bAdvanced;
				break;
			}
			case EDetailItemKind::CustomBuilder:
			{
				FDetailNodeDrawing& Node = Out.AddDefaulted_GetRef();
				Node.Kind = EDetailNodeKind::Custom;
				Node.Name = Item.Builder->Builder->GetName().ToString();
				Node.bAdvanced = bAdvanced;
				Node.Visibility = Item.Builder->Header->CachedVisibility;
				Node.bEnabled = Item.Builder->Header->bCachedEnabled;
				DescribeRowColumns(Item.Builder->Header->Row, Node);
				Node.DisplayName = Node.HeaderName.Text;
				DrawItems(Item.Builder->Children->Items, bAdvanced, Node.Children);
				break;
			}
			}
		}

		void DrawRow(FDetailPropertyRowImpl& Row, bool bAdvanced, TArray<FDetailNodeDrawing>& Out)
		{
			const TSharedPtr<FPropertyNode>& PropertyNode = Row.GetNode();
			if (!PropertyNode)
			{
				return;
			}
			FDetailNodeDrawing& Node = Out.AddDefaulted_GetRef();
			Node.Kind = EDetailNodeKind::Property;
			Node.Name = PropertyNode->GetNodeName();
			Node.DisplayName = Row.GetRowDisplayName().ToString();
			Node.ToolTip = Row.GetRowToolTip().ToString();
			Node.Path = PropertyNode->GetPath();
			Node.bAdvanced = bAdvanced || Row.GetPlacement().bAdvanced;
			Node.Visibility = Row.CachedVisibility;
			Node.bEnabled = Row.bCachedEnabled && !PropertyNode->IsEditConst() && View.IsPropertyEditingEnabled();
			Node.DisplayValue = PropertyNode->GetDisplayValueText();
			Node.bExpanded = Row.bForceAutoExpand || View.IsRowExpanded(Node.Path);
			if (PropertyNode->IsDynamicContainer())
			{
				int32 Count = 0;
				const FPropertyAccess::Result Result = PropertyNode->GetElementCount(Count);
				Node.bMultipleValues = Result == FPropertyAccess::MultipleValues;
				Node.Count = Result == FPropertyAccess::Success ? Count : INDEX_NONE;
			}
			else
			{
				Node.bMultipleValues = PropertyNode->GetValueText(Node.Value, PPF_Delimited) == FPropertyAccess::MultipleValues;
			}

			if (Row.CustomRow)
			{
				DescribeRowColumns(Row.CustomRow->Row, Node);
				if (!Row.bCustomShowChildren)
				{
					return;
				}
			}
			if (Row.HeaderRow)
			{
				DescribeRowColumns(Row.HeaderRow->Row, Node);
			}
			if (Row.TypeChildren)
			{
				DrawItems(Row.TypeChildren->Items, Node.bAdvanced, Node.Children);
				return;
			}
			if (PropertyNode->IsDynamicContainer())
			{
				if (!Node.bExpanded)
				{
					return;
				}
				Row.BuildElementRows();
			}
			DrawItems(Row.Children, Node.bAdvanced, Node.Children);
		}

		SDetailsView& View;
	};

	void CollectButtons(const TArray<FDetailItem>& Items, TArray<TSharedPtr<FDetailButton>>& OutButtons)
	{
		for (const FDetailItem& Item : Items)
		{
			if (Item.Kind == EDetailItemKind::Button)
			{
				OutButtons.Add(Item.Button);
			}
			else if (Item.Kind == EDetailItemKind::Group)
			{
				CollectButtons(Item.Group->Items, OutButtons);
			}
		}
	}
} // namespace

FDetailLayoutBuilderImpl::FDetailLayoutBuilderImpl(SDetailsView& InView, const TSharedRef<FDetailsViewContext>& InContext)
	: View(&InView)
	, Context(InContext)
{
}

FDetailLayoutBuilderImpl::~FDetailLayoutBuilderImpl()
{
	TearDown();
}

void FDetailLayoutBuilderImpl::Build(const FPropertyEditorModuleState* InRegistry, const FDetailsViewLayouts& InViewLayouts)
{
	Registry = InRegistry;
	ViewLayouts = &InViewLayouts;

	for (const TWeakObjectPtr<UObject>& Weak : Context->Objects)
	{
		const UObject* Object = Weak.Get();
		if (!Object)
		{
			continue;
		}
		UClass* Class = Object->GetClass();
		if (!BaseClass)
		{
			BaseClass = Class;
		}
		while (BaseClass && !Class->IsChildOf(BaseClass))
		{
			BaseClass = BaseClass->GetSuperClass();
		}
	}
	if (BaseClass)
	{
		BaseClass->GetMetaData(TEXT("HideCategories")).ParseIntoArray(HiddenCategoriesOfClass, TEXT(" "), true);
		CollectRootProperties();
		RunClassLayouts(Registry, InViewLayouts);
		BuildDefaultRows();
	}
	SortAndFilterCategories();
	Evaluate();
	Registry = nullptr;
	ViewLayouts = nullptr;
}

bool FDetailLayoutBuilderImpl::IsCategoryHiddenByClass(const FString& Category) const
{
	const FString Shown = FName::NameToDisplayString(Category, false);
	for (const FString& Hidden : HiddenCategoriesOfClass)
	{
		if (Category.Equals(Hidden, ESearchCase::IgnoreCase) || Shown.Equals(FName::NameToDisplayString(Hidden, false), ESearchCase::IgnoreCase)
			|| Category.StartsWith(Hidden + TEXT("|"), ESearchCase::IgnoreCase))
		{
			return true;
		}
	}
	return false;
}

void FDetailLayoutBuilderImpl::CollectRootProperties()
{
	for (TFieldIterator<FProperty> It(BaseClass); It; ++It)
	{
		FProperty* Property = *It;
		if (!FPropertyNode::ShouldShowProperty(Property, Context->bShowDefaultsOnly)
			|| IsCategoryHiddenByClass(Property->GetMetaData(TEXT("Category"))))
		{
			continue;
		}
		FRootProperty Root;
		Root.Node = FPropertyNode::Make(Context, Property, nullptr, EPropertyNodeKind::Property, INDEX_NONE);
		SplitPropertyCategory(Property, Root.Category, Root.SubCategory);
		DefaultCategory(Root.Category);
		RootNodes.Add(Root.Node);
		RootProperties.Add(MoveTemp(Root));
	}
}

void FDetailLayoutBuilderImpl::RunClassLayouts(const FPropertyEditorModuleState* InRegistry, const FDetailsViewLayouts& InViewLayouts)
{
	auto FindFactory = [&InRegistry, &InViewLayouts](const UStruct* Class, int32& OutOrder) -> FOnGetDetailCustomizationInstance {
		for (const TPair<const UStruct*, FOnGetDetailCustomizationInstance>& Instanced : InViewLayouts.ClassLayouts)
		{
			if (Instanced.Key == Class)
			{
				OutOrder = -1;
				return Instanced.Value;
			}
		}
		if (InRegistry)
		{
			const int32 Index = InRegistry->FindClassLayoutIndex(Class->GetFName());
			if (Index != INDEX_NONE)
			{
				OutOrder = Index;
				return InRegistry->ClassLayouts[Index].Factory;
			}
		}
		return FOnGetDetailCustomizationInstance();
	};

	if (InViewLayouts.GenericLayout.IsBound())
	{
		RunClassLayout(BaseClass, InViewLayouts.GenericLayout);
	}

	// The classes that own a shown property: their layouts run in the order they were registered.
	TArray<const UStruct*> Owners;
	for (const TSharedPtr<FPropertyNode>& Node : RootNodes)
	{
		Owners.AddUnique(Node->GetProperty()->GetOwnerStruct());
	}
	struct FQueuedLayout
	{
		const UStruct* Class;
		FOnGetDetailCustomizationInstance Factory;
		int32 Order;
	};
	TArray<FQueuedLayout> Queued;
	for (const UStruct* Owner : Owners)
	{
		int32 Order = 0;
		FOnGetDetailCustomizationInstance Factory = FindFactory(Owner, Order);
		if (Factory.IsBound())
		{
			Queued.Add(FQueuedLayout{Owner, Factory, Order});
		}
	}
	Queued.StableSort([](const FQueuedLayout& A, const FQueuedLayout& B) { return A.Order < B.Order; });
	for (const FQueuedLayout& Layout : Queued)
	{
		RunClassLayout(Layout.Class, Layout.Factory);
	}

	// Then the selection's class and its ancestors that own none, nearest first ("Object" last).
	for (const UClass* Class = BaseClass; Class; Class = Class->GetSuperClass())
	{
		if (Owners.Contains(Class))
		{
			continue;
		}
		int32 Order = 0;
		FOnGetDetailCustomizationInstance Factory = FindFactory(Class, Order);
		if (Factory.IsBound())
		{
			RunClassLayout(Class, Factory);
		}
	}
}

void FDetailLayoutBuilderImpl::RunClassLayout(const UStruct* Class, const FOnGetDetailCustomizationInstance& Factory)
{
	const TSharedRef<IDetailCustomization> Instance = Factory.Execute();
	ClassCustomizations.Add(Instance);
	CurrentCustomizationClass = Class;
	Instance->CustomizeDetails(TSharedPtr<IDetailLayoutBuilder>(AsShared()));
	CurrentCustomizationClass = nullptr;
}

void FDetailLayoutBuilderImpl::BuildDefaultRows()
{
	for (const FRootProperty& Root : RootProperties)
	{
		FDetailCategoryImpl& Category = DefaultCategory(Root.Category);
		if (Category.IsHidden())
		{
			continue;
		}
		TSharedPtr<FDetailPropertyRowImpl> Row;
		for (const TPair<FPropertyNode*, TSharedPtr<FDetailPropertyRowImpl>>& Edited : EditedDefaultRows)
		{
			if (Edited.Key == Root.Node.Get())
			{
				Row = Edited.Value;
			}
		}
		if (!Row)
		{
			if (Root.Node->bCustomized)
			{
				continue;
			}
			Row = MakeRow(Category.PlacementFor(Root.Node->IsAdvanced()), Root.Node);
		}
		Category.AddDefaultRow(Row, Root.SubCategory);
	}
}

void FDetailLayoutBuilderImpl::SortAndFilterCategories()
{
	SortedCategories.Reset();
	for (const TSharedPtr<FDetailCategoryImpl>& Category : Categories)
	{
		if (!Category->IsHidden() && !Category->IsEmpty())
		{
			SortedCategories.Add(Category);
		}
	}
	if (CategorySorts.Num() > 0)
	{
		TMap<FName, IDetailCategoryBuilder*> AllCategories;
		for (const TSharedPtr<FDetailCategoryImpl>& Category : SortedCategories)
		{
			AllCategories.Add(Category->GetCategoryName(), Category.Get());
		}
		for (const FOnCategorySortOrderFunction& Sort : CategorySorts)
		{
			Sort(AllCategories);
		}
	}
	// Categories with simple rows first; then by sort order; on a tie the one a layout edited comes
	// first, as the editor's sort leaves it; then in order of creation.
	SortedCategories.StableSort([](const TSharedPtr<FDetailCategoryImpl>& A, const TSharedPtr<FDetailCategoryImpl>& B) {
		const bool bASimple = A->HasSimpleRows();
		const bool bBSimple = B->HasSimpleRows();
		if (bASimple != bBSimple)
		{
			return bASimple;
		}
		if (A->GetSortOrder() != B->GetSortOrder())
		{
			return A->GetSortOrder() < B->GetSortOrder();
		}
		if (A->IsCustom() != B->IsCustom())
		{
			return A->IsCustom();
		}
		return A->GetCreationIndex() < B->GetCreationIndex();
	});
}

void FDetailLayoutBuilderImpl::TearDown()
{
	if (bTornDown)
	{
		return;
	}
	bTornDown = true;
	for (const TSharedRef<IDetailCustomization>& Instance : ClassCustomizations)
	{
		Instance->PendingDelete();
	}
	Context->View = nullptr;
	SortedCategories.Empty();
	Categories.Empty();
	EditedDefaultRows.Empty();
	RootProperties.Empty();
	RootNodes.Empty();
	ClassCustomizations.Empty();
	TypeCustomizations.Empty();
	TypeCustomizationUtils.Reset();
	// Bindings that hold handles of their own nodes would keep the nodes alive for ever.
	for (const TWeakPtr<FPropertyNode>& Weak : Context->Nodes)
	{
		if (TSharedPtr<FPropertyNode> Node = Weak.Pin())
		{
			Node->Reset();
		}
	}
	Context->Nodes.Empty();
}

void FDetailLayoutBuilderImpl::Evaluate()
{
	for (const TSharedPtr<FDetailCategoryImpl>& Category : SortedCategories)
	{
		Category->Evaluate();
	}
}

void FDetailLayoutBuilderImpl::Draw(FDetailsViewDrawing& OutDrawing)
{
	Evaluate();
	FLayoutDrawer Drawer(*View);
	for (const TSharedPtr<FDetailCategoryImpl>& Category : SortedCategories)
	{
		FDetailCategoryDrawing& Drawn = OutDrawing.Categories.AddDefaulted_GetRef();
		Drawn.Name = Category->GetCategoryName().IsNone() ? FString() : Category->GetCategoryName().ToString();
		Drawn.DisplayName = Category->GetDisplayName().ToString();
		Drawer.DrawItems(Category->CustomSimple, false, Drawn.Rows);
		Drawer.DrawItems(Category->DefaultSimple, false, Drawn.Rows);
		for (const TSharedPtr<FDetailGroupImpl>& Group : Category->SubCategoriesSimple)
		{
			Drawer.DrawGroup(*Group, false, Drawn.Rows);
		}
		Drawer.DrawItems(Category->CustomAdvanced, true, Drawn.Rows);
		Drawer.DrawItems(Category->DefaultAdvanced, true, Drawn.Rows);
		for (const TSharedPtr<FDetailGroupImpl>& Group : Category->SubCategoriesAdvanced)
		{
			Drawer.DrawGroup(*Group, true, Drawn.Rows);
		}
	}
}

TArray<TSharedPtr<FDetailButton>> FDetailLayoutBuilderImpl::GetButtons() const
{
	TArray<TSharedPtr<FDetailButton>> Buttons;
	for (const TSharedPtr<FDetailCategoryImpl>& Category : SortedCategories)
	{
		CollectButtons(Category->CustomSimple, Buttons);
		CollectButtons(Category->CustomAdvanced, Buttons);
	}
	return Buttons;
}

TSharedPtr<FDetailPropertyRowImpl> FDetailLayoutBuilderImpl::MakeRow(const FDetailPlacement& Placement, const TSharedPtr<FPropertyNode>& Node)
{
	TSharedPtr<FDetailPropertyRowImpl> Row = MakeShared<FDetailPropertyRowImpl>(Placement, Node);
	Row->Build();
	return Row;
}

TSharedPtr<IPropertyTypeCustomization> FDetailLayoutBuilderImpl::MakeTypeCustomization(const TSharedRef<FPropertyNode>& Node)
{
	const FStructProperty* StructProperty = Node->AsStruct();
	if (!StructProperty || !StructProperty->Struct)
	{
		return nullptr;
	}
	const FName TypeName = StructProperty->Struct->GetFName();
	const TSharedRef<IPropertyHandle> Handle = FPropertyHandleImpl::Make(Node);
	const FPropertyTypeLayoutRegistration* Chosen = nullptr;
	if (const FPropertyTypeLayoutRegistrations* Own = FindTypeLayouts(InstancedTypeLayouts, TypeName))
	{
		Chosen = PickTypeLayout(*Own, *Handle);
	}
	if (!Chosen && ViewLayouts)
	{
		if (const FPropertyTypeLayoutRegistrations* OfView = FindTypeLayouts(ViewLayouts->PropertyTypeLayouts, TypeName))
		{
			Chosen = PickTypeLayout(*OfView, *Handle);
		}
	}
	if (!Chosen && Registry)
	{
		if (const FPropertyTypeLayoutRegistrations* OfModule = Registry->FindPropertyTypeLayouts(TypeName))
		{
			Chosen = PickTypeLayout(*OfModule, *Handle);
		}
	}
	if (!Chosen || !Chosen->Factory.IsBound())
	{
		return nullptr;
	}
	const TSharedRef<IPropertyTypeCustomization> Instance = Chosen->Factory.Execute();
	TypeCustomizations.Add(Instance);
	return Instance;
}

IPropertyTypeCustomizationUtils& FDetailLayoutBuilderImpl::GetTypeCustomizationUtils()
{
	if (!TypeCustomizationUtils)
	{
		TypeCustomizationUtils = MakeUnique<FTypeCustomizationUtils>(GetThumbnailPool(), GetPropertyUtilities());
	}
	return *TypeCustomizationUtils;
}

FDetailCategoryImpl& FDetailLayoutBuilderImpl::DefaultCategory(FName CategoryName)
{
	for (const TSharedPtr<FDetailCategoryImpl>& Category : Categories)
	{
		if (Category->GetCategoryName() == CategoryName)
		{
			return *Category;
		}
	}
	TSharedPtr<FDetailCategoryImpl> Category = MakeShared<FDetailCategoryImpl>(
		*this, CategoryName, ECategoryPriority::Default * 1000 + NextDefaultCategoryIndex++, false, Categories.Num());
	if (CategoryName.IsNone() && BaseClass)
	{
		Category->SetDisplayName(BaseClass->GetDisplayNameText());
	}
	Categories.Add(Category);
	return *Category;
}

// ---- IDetailLayoutBuilder ---------------------------------------------------------------------

const IDetailsView* FDetailLayoutBuilderImpl::GetDetailsView() const
{
	return View;
}

void FDetailLayoutBuilderImpl::GetObjectsBeingCustomized(TArray<TWeakObjectPtr<UObject>>& OutObjects) const
{
	OutObjects = Context->Objects;
}

void FDetailLayoutBuilderImpl::GetStructsBeingCustomized(TArray<TSharedPtr<FStructOnScope>>& OutStructs) const
{
	OutStructs.Reset();
}

UClass* FDetailLayoutBuilderImpl::GetBaseClass() const
{
	return BaseClass;
}

const TArray<TWeakObjectPtr<UObject>>& FDetailLayoutBuilderImpl::GetSelectedObjects() const
{
	return Context->Objects;
}

bool FDetailLayoutBuilderImpl::HasClassDefaultObject() const
{
	for (const TWeakObjectPtr<UObject>& Weak : Context->Objects)
	{
		if (const UObject* Object = Weak.Get())
		{
			if (Object->HasAnyFlags(RF_ClassDefaultObject))
			{
				return true;
			}
		}
	}
	return false;
}

IDetailCategoryBuilder& FDetailLayoutBuilderImpl::EditCategory(FName CategoryName, const FText& NewLocalizedDisplayName, ECategoryPriority::Type CategoryType)
{
	const int32 CustomSortOrder = static_cast<int32>(CategoryType) * 1000 + NextCustomCategoryIndex;
	for (const TSharedPtr<FDetailCategoryImpl>& Category : Categories)
	{
		if (Category->GetCategoryName() == CategoryName)
		{
			if (!Category->IsCustom())
			{
				Category->MakeCustom(CustomSortOrder);
				++NextCustomCategoryIndex;
			}
			if (!NewLocalizedDisplayName.IsEmpty())
			{
				Category->SetDisplayName(NewLocalizedDisplayName);
			}
			return *Category;
		}
	}
	TSharedPtr<FDetailCategoryImpl> Category = MakeShared<FDetailCategoryImpl>(*this, CategoryName, CustomSortOrder, true, Categories.Num());
	++NextCustomCategoryIndex;
	if (!NewLocalizedDisplayName.IsEmpty())
	{
		Category->SetDisplayName(NewLocalizedDisplayName);
	}
	Categories.Add(Category);
	return *Category;
}

void FDetailLayoutBuilderImpl::GetCategoryNames(TArray<FName>& OutCategoryNames) const
{
	for (const TSharedPtr<FDetailCategoryImpl>& Category : Categories)
	{
		OutCategoryNames.Add(Category->GetCategoryName());
	}
}

IDetailPropertyRow& FDetailLayoutBuilderImpl::AddPropertyToCategory(TSharedPtr<IPropertyHandle> InPropertyHandle)
{
	FName Category;
	FString SubCategory;
	if (InPropertyHandle && InPropertyHandle->IsValidHandle())
	{
		SplitPropertyCategory(InPropertyHandle->GetMetaDataProperty(), Category, SubCategory);
	}
	return DefaultCategory(Category).AddProperty(InPropertyHandle);
}

FDetailWidgetRow& FDetailLayoutBuilderImpl::AddCustomRowToCategory(
	TSharedPtr<IPropertyHandle> InPropertyHandle, const FText& InCustomSearchString, bool bForAdvanced)
{
	FName Category;
	FString SubCategory;
	if (InPropertyHandle && InPropertyHandle->IsValidHandle())
	{
		SplitPropertyCategory(InPropertyHandle->GetMetaDataProperty(), Category, SubCategory);
	}
	return DefaultCategory(Category).AddCustomRow(InCustomSearchString, bForAdvanced);
}

IDetailPropertyRow* FDetailLayoutBuilderImpl::AddObjectPropertyData(const TArray<UObject*>& Objects, FName PropertyName)
{
	(void)Objects;
	(void)PropertyName;
	return nullptr;
}

IDetailPropertyRow* FDetailLayoutBuilderImpl::AddStructurePropertyData(const TSharedPtr<FStructOnScope>& StructData, FName PropertyName)
{
	(void)StructData;
	(void)PropertyName;
	return nullptr;
}

IDetailPropertyRow* FDetailLayoutBuilderImpl::EditDefaultProperty(TSharedPtr<IPropertyHandle> InPropertyHandle)
{
	const TSharedPtr<FPropertyNode> Node = InPropertyHandle ? FPropertyHandleImpl::NodeOf(*InPropertyHandle) : nullptr;
	if (!Node || Node->GetParent())
	{
		return nullptr;
	}
	for (const TPair<FPropertyNode*, TSharedPtr<FDetailPropertyRowImpl>>& Edited : EditedDefaultRows)
	{
		if (Edited.Key == Node.Get())
		{
			return Edited.Value.Get();
		}
	}
	FName CategoryName;
	FString SubCategory;
	SplitPropertyCategory(Node->GetProperty(), CategoryName, SubCategory);
	TSharedPtr<FDetailPropertyRowImpl> Row = MakeRow(DefaultCategory(CategoryName).PlacementFor(Node->IsAdvanced()), Node);
	EditedDefaultRows.Add(TPair<FPropertyNode*, TSharedPtr<FDetailPropertyRowImpl>>(Node.Get(), Row));
	return Row.Get();
}

TSharedPtr<FPropertyNode> FDetailLayoutBuilderImpl::FindNode(const FString& Path, const UStruct* ClassOutermost) const
{
	TArray<FString> Elements;
	Path.ParseIntoArray(Elements, TEXT("."), false);
	TSharedPtr<FPropertyNode> Node;
	for (int32 ElementIndex = 0; ElementIndex < Elements.Num(); ++ElementIndex)
	{
		FString Name;
		int32 Index = INDEX_NONE;
		if (!ParsePathElement(Elements[ElementIndex], Name, Index))
		{
			return nullptr;
		}
		const FName MemberName(*Name, FNAME_Find);
		if (MemberName.IsNone())
		{
			return nullptr;
		}
		if (ElementIndex == 0)
		{
			for (const TSharedPtr<FPropertyNode>& Root : RootNodes)
			{
				if (Root->GetProperty()->GetFName() == MemberName && (!ClassOutermost || Root->GetProperty()->GetOwnerStruct() == ClassOutermost))
				{
					Node = Root;
					break;
				}
			}
		}
		else
		{
			Node = Node->FindChildNode(MemberName, false);
		}
		if (!Node)
		{
			return nullptr;
		}
		if (Index != INDEX_NONE)
		{
			if (!Node->IsDynamicContainer() && !Node->IsStaticArray())
			{
				return nullptr;
			}
			Node = Node->GetChildNode(Index);
			if (!Node)
			{
				return nullptr;
			}
		}
	}
	return Node;
}

TSharedRef<IPropertyHandle> FDetailLayoutBuilderImpl::GetProperty(const FName PropertyPath, const UStruct* ClassOutermost, FName InstanceName) const
{
	(void)InstanceName;
	const UStruct* Owner = ClassOutermost ? ClassOutermost : CurrentCustomizationClass;
	return FPropertyHandleImpl::Make(PropertyPath.IsNone() ? nullptr : FindNode(PropertyPath.ToString(), Owner));
}

FName FDetailLayoutBuilderImpl::GetTopLevelProperty()
{
	return NAME_None;
}

void FDetailLayoutBuilderImpl::HideProperty(const TSharedPtr<IPropertyHandle> PropertyHandle)
{
	if (PropertyHandle)
	{
		PropertyHandle->MarkHiddenByCustomization();
	}
}

void FDetailLayoutBuilderImpl::HideProperty(FName PropertyPath, const UStruct* ClassOutermost, FName InstanceName)
{
	HideProperty(GetProperty(PropertyPath, ClassOutermost, InstanceName));
}

void FDetailLayoutBuilderImpl::ForceRefreshDetails()
{
	if (!bTornDown)
	{
		View->ForceRefresh();
	}
}

TSharedPtr<FAssetThumbnailPool> FDetailLayoutBuilderImpl::GetThumbnailPool() const
{
	if (!ThumbnailPool)
	{
		const_cast<FDetailLayoutBuilderImpl*>(this)->ThumbnailPool = MakeShared<FAssetThumbnailPool>(16);
	}
	return ThumbnailPool;
}

bool FDetailLayoutBuilderImpl::IsPropertyVisible(TSharedRef<IPropertyHandle> PropertyHandle) const
{
	return PropertyHandle->IsValidHandle();
}

void FDetailLayoutBuilderImpl::HideCategory(FName CategoryName)
{
	DefaultCategory(CategoryName).Hide();
}

TSharedRef<IPropertyUtilities> FDetailLayoutBuilderImpl::GetPropertyUtilities() const
{
	return View->GetPropertyUtilities();
}

void FDetailLayoutBuilderImpl::SortCategories(const FOnCategorySortOrderFunction& SortFunction)
{
	CategorySorts.Add(SortFunction);
}

void FDetailLayoutBuilderImpl::RegisterInstancedCustomPropertyTypeLayout(
	FName PropertyTypeName, FOnGetPropertyTypeCustomizationInstance PropertyTypeLayoutDelegate, TSharedPtr<IPropertyTypeIdentifier> Identifier)
{
	for (FPropertyTypeLayoutRegistrations& Registrations : InstancedTypeLayouts)
	{
		if (Registrations.TypeName == PropertyTypeName)
		{
			Registrations.Layouts.Add(FPropertyTypeLayoutRegistration{MoveTemp(PropertyTypeLayoutDelegate), Identifier});
			return;
		}
	}
	FPropertyTypeLayoutRegistrations Registrations;
	Registrations.TypeName = PropertyTypeName;
	Registrations.Layouts.Add(FPropertyTypeLayoutRegistration{MoveTemp(PropertyTypeLayoutDelegate), Identifier});
	InstancedTypeLayouts.Add(MoveTemp(Registrations));
}
