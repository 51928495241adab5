/*
 * Turns a selection of objects into categories and rows, and later takes that layout apart. Build
 * finds the class the objects share and makes the property nodes before any class layout runs,
 * because layouts look nodes up by path and claim them; the default rows come last so that they
 * can respect those claims. Layouts and default rows meet in the same category objects, which are
 * found by name. Property-type layouts are chosen from the builder's own registrations, then the
 * view's, then the module's. TearDown does its work once, at the latest from the destructor.
 */
#include "DetailLayoutBuilderImpl.h"

#include "AssetThumbnail.h"
#include "IDetailCustomization.h"
#include "IPropertyUtilities.h"
#include "PropertyHandleImpl.h"
#include "SDetailsView.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

namespace
{
	// Gives property-type layouts the builder's thumbnail pool and utilities. It shares ownership
	// of both, so they live at least as long as this object.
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
		// The first identifier that claims the handle wins at once, wherever it stands in the
		// list. Among registrations without an identifier the last one wins, because each
		// overwrites Fallback.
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
} // namespace

FDetailLayoutBuilderImpl::FDetailLayoutBuilderImpl(SDetailsView& InView, const TSharedRef<FDetailsViewContext>& InContext)
	: View(&InView)
	, Context(InContext)
{
}

FDetailLayoutBuilderImpl::~FDetailLayoutBuilderImpl()
{
	// If the layout was torn down earlier this returns at once, so no customization gets
	// PendingDelete twice.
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
		// Climbs until BaseClass is an ancestor of this object's class or that class itself. If C
		// and D both derive from B, a C object sets BaseClass to C and a following D object moves
		// it up to B.
		while (BaseClass && !Class->IsChildOf(BaseClass))
		{
			BaseClass = BaseClass->GetSuperClass();
		}
	}
	// With no live object BaseClass stays null, no nodes are made, and the steps below work on
	// empty lists.
	if (BaseClass)
	{
		// The metadata is a list separated by spaces; empty parts from doubled spaces are dropped.
		BaseClass->GetMetaData(TEXT("HideCategories")).ParseIntoArray(HiddenCategoriesOfClass, TEXT(" "), true);
		CollectRootProperties();
		RunClassLayouts(Registry, InViewLayouts);
		BuildDefaultRows();
	}
	SortAndFilterCategories();
	Evaluate();
	// Both pointers are borrowed for the length of Build. Once cleared, MakeTypeCustomization can
	// consult only the layouts registered on this builder.
	Registry = nullptr;
	ViewLayouts = nullptr;
}

bool FDetailLayoutBuilderImpl::IsCategoryHiddenByClass(const FString& Category) const
{
	// Comparing display strings lets the entry "MyStuff" match a category written "My Stuff",
	// which a space-separated list could not spell out. The prefix test includes the bar, so "Foo"
	// hides "Foo|Bar" but not "FooBar".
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
	// The iterator also visits the fields of the superclasses, so inherited properties become
	// roots too.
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
		// Creates the category now, so its order index follows field order and class layouts can
		// already list or edit it.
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
				// Module layouts have an index of zero or more, so -1 puts a view's own layout
				// ahead of them in the sort below.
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

	// The generic layout runs before the class-specific ones, which therefore see its edits.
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
	// A stable sort is needed because layouts of the view all carry -1; they stay in the order
	// their classes were met among the root nodes.
	Queued.StableSort([](const FQueuedLayout& A, const FQueuedLayout& B) { return A.Order < B.Order; });
	for (const FQueuedLayout& Layout : Queued)
	{
		RunClassLayout(Layout.Class, Layout.Factory);
	}

	// Then the selection's class and its ancestors that own none, nearest first ("Object" last).
	for (const UClass* Class = BaseClass; Class; Class = Class->GetSuperClass())
	{
		// Owner classes were dealt with above; skipping them keeps a layout from running twice.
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
	// Callers check that Factory is bound before they come here.
	const TSharedRef<IDetailCustomization> Instance = Factory.Execute();
	// The instance is held until TearDown, so what it binds to its own methods has a living target
	// while the layout is in use.
	ClassCustomizations.Add(Instance);
	CurrentCustomizationClass = Class;
	// AsShared requires that a shared pointer already owns the builder, so Build must not be
	// called from the constructor.
	Instance->CustomizeDetails(TSharedPtr<IDetailLayoutBuilder>(AsShared()));
	CurrentCustomizationClass = nullptr;
}

void FDetailLayoutBuilderImpl::BuildDefaultRows()
{
	for (const FRootProperty& Root : RootProperties)
	{
		FDetailCategoryImpl& Category = DefaultCategory(Root.Category);
		// A hidden category drops its default rows, including those prepared by
		// EditDefaultProperty.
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
			// A node marked as customized gets no default row. The test applies only when no
			// edited row was found, so a row requested through EditDefaultProperty is placed
			// regardless of the mark.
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
		// This has to follow BuildDefaultRows: before it, a category that holds nothing but
		// default rows would still count as empty.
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
			// The functions receive pointers to the live categories and take effect through the
			// sort order they set. Adding or removing map entries does not change
			// SortedCategories.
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
		// The first edited and the first default category of equal priority both get priority *
		// 1000 + 0, so this tie is common.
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
	// Set before the calls below, so that a PendingDelete which asks for a refresh or another
	// teardown has no effect.
	bTornDown = true;
	for (const TSharedRef<IDetailCustomization>& Instance : ClassCustomizations)
	{
		Instance->PendingDelete();
	}
	// Handles and nodes may keep the context alive longer than the view, so its pointer to the
	// view is cleared.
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
		// Pinning keeps the node alive while Reset drops its bindings, even if one of them held
		// the last other reference.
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

TSharedPtr<FDetailPropertyRowImpl> FDetailLayoutBuilderImpl::MakeRow(const FDetailPlacement& Placement, const TSharedPtr<FPropertyNode>& Node)
{
	TSharedPtr<FDetailPropertyRowImpl> Row = MakeShared<FDetailPropertyRowImpl>(Placement, Node);
	// The finished row belongs to no category yet; the caller decides where to add it.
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
	// The next source is asked only if this one yields no choice, which also happens when all its
	// registrations have identifiers and none claims the handle.
	if (const FPropertyTypeLayoutRegistrations* Own = FindPropertyTypeLayouts(InstancedTypeLayouts, TypeName))
	{
		Chosen = PickTypeLayout(*Own, *Handle);
	}
	if (!Chosen && ViewLayouts)
	{
		if (const FPropertyTypeLayoutRegistrations* OfView = FindPropertyTypeLayouts(ViewLayouts->PropertyTypeLayouts, TypeName))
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
	// A chosen registration with an unbound factory ends the search; the later sources are not
	// tried.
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
	// Made on first use. The returned reference is good until TearDown resets the pointer.
	if (!TypeCustomizationUtils)
	{
		TypeCustomizationUtils = MakeUnique<FTypeCustomizationUtils>(GetThumbnailPool(), GetPropertyUtilities());
	}
	return *TypeCustomizationUtils;
}

FDetailCategoryImpl& FDetailLayoutBuilderImpl::DefaultCategory(FName CategoryName)
{
	// Edited categories are matched too, so default rows join a category that a layout has
	// created.
	for (const TSharedPtr<FDetailCategoryImpl>& Category : Categories)
	{
		if (Category->GetCategoryName() == CategoryName)
		{
			return *Category;
		}
	}
	// The third category made here gets index 2 and so the order Default * 1000 + 2, which leaves
	// categories of equal priority in order of creation.
	TSharedPtr<FDetailCategoryImpl> Category = MakeShared<FDetailCategoryImpl>(
		*this, CategoryName, ECategoryPriority::Default * 1000 + NextDefaultCategoryIndex++, false, Categories.Num());
	// Properties without a category are shown under the display name of the shared class.
	if (CategoryName.IsNone() && BaseClass)
	{
		Category->SetDisplayName(BaseClass->GetDisplayNameText());
	}
	Categories.Add(Category);
	return *Category;
}
