// IDetailLayoutBuilder: the layout of a Details view while class layouts run on it. It hands out
// categories and property handles and hides what a layout asks it to.
#pragma once

#include "CoreMinimal.h"
#include "AssetThumbnail.h"
#include "DetailCategoryBuilder.h"
#include "EditorStyleSet.h"
#include "Fonts/SlateFontInfo.h"
#include "IDetailPropertyRow.h"
#include "PropertyEditorDelegates.h"
#include "PropertyHandle.h"
#include "Templates/Function.h"
#include "UObject/WeakObjectPtrTemplates.h"

class FStructOnScope;
class IDetailsView;
class IPropertyUtilities;

namespace ECategoryPriority
{
enum Type
{
	Variable = 0,
	Transform,
	Important,
	TypeSpecific,
	Default,
	Uncommon,
};
} // namespace ECategoryPriority

// Called with every category of the layout by name, to change their sort orders.
typedef TFunction<void(const TMap<FName, IDetailCategoryBuilder*>& /*AllCategoryMap*/)> FOnCategorySortOrderFunction;

class IDetailLayoutBuilder
{
public:
	virtual ~IDetailLayoutBuilder() {}

	virtual const IDetailsView* GetDetailsView() const = 0;

	// The objects being shown (weak, in selection order).
	virtual void GetObjectsBeingCustomized(TArray<TWeakObjectPtr<UObject>>& OutObjects) const = 0;

	virtual void GetStructsBeingCustomized(TArray<TSharedPtr<FStructOnScope>>& OutStructs) const = 0;

	// The common base class of the selection.
	virtual UClass* GetBaseClass() const = 0;

	virtual const TArray<TWeakObjectPtr<UObject>>& GetSelectedObjects() const = 0;

	virtual bool HasClassDefaultObject() const = 0;

	// A category, created if there is none of that name yet. Editing a category gives it the sort
	// order of CategoryType; a category edited before keeps its place.
	virtual IDetailCategoryBuilder& EditCategory(FName CategoryName, const FText& NewLocalizedDisplayName = FText::GetEmpty(),
		ECategoryPriority::Type CategoryType = ECategoryPriority::Default) = 0;

	virtual void GetCategoryNames(TArray<FName>& OutCategoryNames) const = 0;

	// A standard row of the property in its default category, claimed by the layout.
	virtual IDetailPropertyRow& AddPropertyToCategory(TSharedPtr<IPropertyHandle> InPropertyHandle) = 0;

	virtual FDetailWidgetRow& AddCustomRowToCategory(TSharedPtr<IPropertyHandle> InPropertyHandle,
		const FText& InCustomSearchString, bool bForAdvanced = false) = 0;

	virtual IDetailPropertyRow* AddObjectPropertyData(const TArray<UObject*>& Objects, FName PropertyName) = 0;

	virtual IDetailPropertyRow* AddStructurePropertyData(const TSharedPtr<FStructOnScope>& StructData, FName PropertyName) = 0;

	// The property's default row, so that a layout can change it where it stands.
	virtual IDetailPropertyRow* EditDefaultProperty(TSharedPtr<IPropertyHandle> InPropertyHandle) = 0;

	// A handle of the property. The path ("Prop", "Prop[2]", "Struct.Member") is looked up among the
	// properties declared by ClassOutermost, by default the class whose layout is running. A miss gives
	// a handle whose IsValidHandle() is false.
	virtual TSharedRef<IPropertyHandle> GetProperty(const FName PropertyPath, const UStruct* ClassOutermost = NULL,
		FName InstanceName = NAME_None) const = 0;

	// The name of the top-level property when the view shows one property only.
	virtual FName GetTopLevelProperty() = 0;

	virtual void HideProperty(const TSharedPtr<IPropertyHandle> PropertyHandle) = 0;

	virtual void HideProperty(FName PropertyPath, const UStruct* ClassOutermost = NULL, FName InstanceName = NAME_None) = 0;

	// Rebuilds the layout (the running layouts are released and made again).
	virtual void ForceRefreshDetails() = 0;

	virtual TSharedPtr<FAssetThumbnailPool> GetThumbnailPool() const = 0;

	virtual bool IsPropertyVisible(TSharedRef<IPropertyHandle> PropertyHandle) const = 0;

	// Removes a category and every row in it from the layout.
	virtual void HideCategory(FName CategoryName) = 0;

	virtual TSharedRef<IPropertyUtilities> GetPropertyUtilities() const = 0;

	virtual void SortCategories(const FOnCategorySortOrderFunction& SortFunction) = 0;

	virtual void RegisterInstancedCustomPropertyTypeLayout(FName PropertyTypeName,
		FOnGetPropertyTypeCustomizationInstance PropertyTypeLayoutDelegate,
		TSharedPtr<IPropertyTypeIdentifier> Identifier = nullptr) = 0;

	static FSlateFontInfo GetDetailFont()
	{
		return FEditorStyle::GetFontStyle(TEXT("PropertyWindow.NormalFont"));
	}

	static FSlateFontInfo GetDetailFontBold()
	{
		return FEditorStyle::GetFontStyle(TEXT("PropertyWindow.BoldFont"));
	}

	static FSlateFontInfo GetDetailFontItalic()
	{
		return FEditorStyle::GetFontStyle(TEXT("PropertyWindow.ItalicFont"));
	}
};
