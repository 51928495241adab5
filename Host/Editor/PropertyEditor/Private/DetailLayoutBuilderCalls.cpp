// The IDetailLayoutBuilder calls a class layout makes on the builder: categories, rows, the
// properties found by path, hiding and the view's utilities.
#include "DetailLayoutBuilderImpl.h"

#include "AssetThumbnail.h"
#include "IPropertyUtilities.h"
#include "PropertyHandleImpl.h"
#include "SDetailsView.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

namespace
{
	// "Name", "Name[2]" or "Name(2)".
	bool ParsePathElement(const FString& Text, FString& OutName, int32& OutIndex)
	{
		// Splits one dotted-path element into a member name and an optional index. OutIndex starts
		// as INDEX_NONE, which FindNode reads as "no index given". For "Name[2]", Open is 4 and
		// the length is 7, so Mid(5, 1) yields "2" and Left(4) yields "Name".
		OutIndex = INDEX_NONE;
		int32 Open = INDEX_NONE;
		if (!Text.FindChar(TEXT('['), Open) && !Text.FindChar(TEXT('('), Open))
		{
			OutName = Text;
			return !Text.IsEmpty();
		}
		const TCHAR Close = Text[Open] == TEXT('[') ? TEXT(']') : TEXT(')');
		// Refuses a missing name, a closing bracket that does not pair with the opening one or is
		// not the last character, and empty brackets. "A[]" fails the last test because 1 + 2 > 2.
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
		// Nine digits give at most 999999999, which fits an int32, so Atoi cannot overflow.
		if (Digits.IsEmpty() || Digits.Len() > 9)
		{
			return false;
		}
		OutName = Text.Left(Open);
		OutIndex = FCString::Atoi(*Digits);
		return true;
	}
} // namespace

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
	// The selection consists of objects, so a caller's array is emptied rather than left with old
	// entries.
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
		// Objects destroyed since the selection was made resolve to null and are passed over.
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
	// The priority picks a block of 1000 and the running index keeps call order within it: a
	// priority value of 2 with index 3 gives 2003. Default categories count with their own index,
	// so equal orders can occur; SortAndFilterCategories settles them.
	const int32 CustomSortOrder = static_cast<int32>(CategoryType) * 1000 + NextCustomCategoryIndex;
	for (const TSharedPtr<FDetailCategoryImpl>& Category : Categories)
	{
		if (Category->GetCategoryName() == CategoryName)
		{
			// Only the first edit moves an existing category. A later call with another
			// CategoryType leaves its place alone and uses up no index.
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
	// Categories.Num() is read before the Add below, so it is the position the category will take
	// and serves as its creation index.
	TSharedPtr<FDetailCategoryImpl> Category = MakeShared<FDetailCategoryImpl>(*this, CategoryName, CustomSortOrder, true, Categories.Num());
	++NextCustomCategoryIndex;
	if (!NewLocalizedDisplayName.IsEmpty())
	{
		Category->SetDisplayName(NewLocalizedDisplayName);
	}
	Categories.Add(Category);
	// The reference is to the shared object, not to the array slot, so it stays good when
	// Categories grows.
	return *Category;
}

void FDetailLayoutBuilderImpl::GetCategoryNames(TArray<FName>& OutCategoryNames) const
{
	// Names are appended without clearing the array, and hidden or still empty categories are
	// included.
	for (const TSharedPtr<FDetailCategoryImpl>& Category : Categories)
	{
		OutCategoryNames.Add(Category->GetCategoryName());
	}
}

IDetailPropertyRow& FDetailLayoutBuilderImpl::AddPropertyToCategory(TSharedPtr<IPropertyHandle> InPropertyHandle)
{
	FName Category;
	FString SubCategory;
	// Without a valid handle Category stays None, and the row goes to the nameless category.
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
	// Only top-level properties have default rows of their own, so a struct member or array
	// element gets null.
	if (!Node || Node->GetParent())
	{
		return nullptr;
	}
	// Asking twice for the same property returns the same row, so earlier edits to it are kept.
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
	// The row is recorded but not yet placed. BuildDefaultRows adds it when it reaches this node,
	// which keeps the property at its usual position.
	EditedDefaultRows.Add(TPair<FPropertyNode*, TSharedPtr<FDetailPropertyRowImpl>>(Node.Get(), Row));
	return Row.Get();
}

TSharedPtr<FPropertyNode> FDetailLayoutBuilderImpl::FindNode(const FString& Path, const UStruct* ClassOutermost) const
{
	TArray<FString> Elements;
	// Empty parts are kept so that "A..B" fails in ParsePathElement instead of being read as
	// "A.B". A path such as "Items[2].Size" goes from the root Items to its child 2 and then to
	// the member Size.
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
		// FNAME_Find adds nothing to the name table. A name that was never registered comes back
		// as None and cannot belong to a property.
		const FName MemberName(*Name, FNAME_Find);
		if (MemberName.IsNone())
		{
			return nullptr;
		}
		if (ElementIndex == 0)
		{
			for (const TSharedPtr<FPropertyNode>& Root : RootNodes)
			{
				// The owner must be exactly ClassOutermost: an inherited property is not found
				// through a derived class. Without an owner the first root of that name wins.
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
			// An index is accepted on arrays and containers only; otherwise "Struct[0]" would
			// reach a struct's first member.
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
	// While a class layout runs, a path without an explicit class is looked up among the
	// properties that class declares itself. A layout must name the base class to reach an
	// inherited one.
	const UStruct* Owner = ClassOutermost ? ClassOutermost : CurrentCustomizationClass;
	// A failed lookup still yields a handle object, so callers have to ask the handle whether it
	// is valid.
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
	// A customization may hold the builder longer than the layout lives. After TearDown its
	// request is dropped and View is not touched.
	if (!bTornDown)
	{
		View->ForceRefresh();
	}
}

TSharedPtr<FAssetThumbnailPool> FDetailLayoutBuilderImpl::GetThumbnailPool() const
{
	// The pool is made on first request and then shared by later callers. The const_cast is needed
	// because the interface declares this getter const.
	if (!ThumbnailPool)
	{
		const_cast<FDetailLayoutBuilderImpl*>(this)->ThumbnailPool = MakeShared<FAssetThumbnailPool>(16);
	}
	return ThumbnailPool;
}

bool FDetailLayoutBuilderImpl::IsPropertyVisible(TSharedRef<IPropertyHandle> PropertyHandle) const
{
	// Tests validity alone; a hidden category or a row's visibility attribute does not change the
	// answer.
	return PropertyHandle->IsValidHandle();
}

void FDetailLayoutBuilderImpl::HideCategory(FName CategoryName)
{
	// A category that does not exist yet is created here, so the hidden state is already in place
	// when BuildDefaultRows looks it up by name.
	DefaultCategory(CategoryName).Hide();
}

TSharedRef<IPropertyUtilities> FDetailLayoutBuilderImpl::GetPropertyUtilities() const
{
	return View->GetPropertyUtilities();
}

void FDetailLayoutBuilderImpl::SortCategories(const FOnCategorySortOrderFunction& SortFunction)
{
	// Only stored here. SortAndFilterCategories calls the functions in this order once the default
	// rows exist, when it is known which categories have content.
	CategorySorts.Add(SortFunction);
}

void FDetailLayoutBuilderImpl::RegisterInstancedCustomPropertyTypeLayout(
	FName PropertyTypeName, FOnGetPropertyTypeCustomizationInstance PropertyTypeLayoutDelegate, TSharedPtr<IPropertyTypeIdentifier> Identifier)
{
	// Appended: the builder keeps every registration made on it.
	FindOrAddPropertyTypeLayouts(InstancedTypeLayouts, PropertyTypeName)
		.Layouts.Add(FPropertyTypeLayoutRegistration{MoveTemp(PropertyTypeLayoutDelegate), Identifier});
}
