// FDetailLayoutBuilderImpl: the layout of a Details view for one selection, built as the editor builds
// it: a node for every shown property, the class layouts run on the builder, then the default rows of
// what no layout claimed, and the categories sorted.
#pragma once

#include "CoreMinimal.h"
#include "DetailLayoutBuilder.h"
#include "DetailLayoutItems.h"
#include "PropertyEditorModuleState.h"

class SDetailsView;

// Layouts a view has of its own, asked before the module's.
struct FDetailsViewLayouts
{
	TArray<TPair<const UStruct*, FOnGetDetailCustomizationInstance>> ClassLayouts;
	TArray<FPropertyTypeLayoutRegistrations> PropertyTypeLayouts;
	FOnGetDetailCustomizationInstance GenericLayout;
};

class FDetailLayoutBuilderImpl : public IDetailLayoutBuilder, public TSharedFromThis<FDetailLayoutBuilderImpl>
{
public:
	FDetailLayoutBuilderImpl(SDetailsView& InView, const TSharedRef<FDetailsViewContext>& InContext);
	~FDetailLayoutBuilderImpl() override;

	// Builds the layout from the registered layouts (none when Registry is null).
	void Build(const FPropertyEditorModuleState* Registry, const FDetailsViewLayouts& ViewLayouts);

	// Releases the customizations (PendingDelete first) and drops every node's bindings.
	void TearDown();

	// Evaluates every visibility and enabled attribute of the layout (allocation-free).
	void Evaluate();

	// The drawing of the layout; array rows the view has open get their element rows first.
	void Draw(FDetailsViewDrawing& OutDrawing);

	// The shown properties of the objects, in field order.
	const TArray<TSharedPtr<FPropertyNode>>& GetRootNodes() const
	{
		return RootNodes;
	}

	// The buttons of the layout, in drawing order.
	TArray<TSharedPtr<FDetailButton>> GetButtons() const;

	// The categories in drawing order.
	const TArray<TSharedPtr<FDetailCategoryImpl>>& GetSortedCategories() const
	{
		return SortedCategories;
	}

	SDetailsView& GetView() const
	{
		return *View;
	}

	// A row of the node, built (type layout, members), in the given place.
	TSharedPtr<FDetailPropertyRowImpl> MakeRow(const FDetailPlacement& Placement, const TSharedPtr<FPropertyNode>& Node);

	// The property-type layout for the node's struct, if one is registered; kept with the layout.
	TSharedPtr<IPropertyTypeCustomization> MakeTypeCustomization(const TSharedRef<FPropertyNode>& Node);

	IPropertyTypeCustomizationUtils& GetTypeCustomizationUtils();

	// The category a property belongs to by default (made on first use).
	FDetailCategoryImpl& DefaultCategory(FName CategoryName);

	// IDetailLayoutBuilder
	const IDetailsView* GetDetailsView() const override;
	void GetObjectsBeingCustomized(TArray<TWeakObjectPtr<UObject>>& OutObjects) const override;
	void GetStructsBeingCustomized(TArray<TSharedPtr<FStructOnScope>>& OutStructs) const override;
	UClass* GetBaseClass() const override;
	const TArray<TWeakObjectPtr<UObject>>& GetSelectedObjects() const override;
	bool HasClassDefaultObject() const override;
	IDetailCategoryBuilder& EditCategory(FName CategoryName, const FText& NewLocalizedDisplayName = FText::GetEmpty(),
		ECategoryPriority::Type CategoryType = ECategoryPriority::Default) override;
	void GetCategoryNames(TArray<FName>& OutCategoryNames) const override;
	IDetailPropertyRow& AddPropertyToCategory(TSharedPtr<IPropertyHandle> InPropertyHandle) override;
	FDetailWidgetRow& AddCustomRowToCategory(TSharedPtr<IPropertyHandle> InPropertyHandle, const FText& InCustomSearchString,
		bool bForAdvanced = false) override;
	IDetailPropertyRow* AddObjectPropertyData(const TArray<UObject*>& Objects, FName PropertyName) override;
	IDetailPropertyRow* AddStructurePropertyData(const TSharedPtr<FStructOnScope>& StructData, FName PropertyName) override;
	IDetailPropertyRow* EditDefaultProperty(TSharedPtr<IPropertyHandle> InPropertyHandle) override;
	TSharedRef<IPropertyHandle> GetProperty(const FName PropertyPath, const UStruct* ClassOutermost = NULL,
		FName InstanceName = NAME_None) const override;
	FName GetTopLevelProperty() override;
	void HideProperty(const TSharedPtr<IPropertyHandle> PropertyHandle) override;
	void HideProperty(FName PropertyPath, const UStruct* ClassOutermost = NULL, FName InstanceName = NAME_None) override;
	void ForceRefreshDetails() override;
	TSharedPtr<FAssetThumbnailPool> GetThumbnailPool() const override;
	bool IsPropertyVisible(TSharedRef<IPropertyHandle> PropertyHandle) const override;
	void HideCategory(FName CategoryName) override;
	TSharedRef<IPropertyUtilities> GetPropertyUtilities() const override;
	void SortCategories(const FOnCategorySortOrderFunction& SortFunction) override;
	void RegisterInstancedCustomPropertyTypeLayout(FName PropertyTypeName,
		FOnGetPropertyTypeCustomizationInstance PropertyTypeLayoutDelegate,
		TSharedPtr<IPropertyTypeIdentifier> Identifier = nullptr) override;

private:
	struct FRootProperty
	{
		TSharedPtr<FPropertyNode> Node;
		FName Category;
		FString SubCategory;
	};

	void CollectRootProperties();
	void RunClassLayouts(const FPropertyEditorModuleState* Registry, const FDetailsViewLayouts& ViewLayouts);
	void RunClassLayout(const UStruct* Class, const FOnGetDetailCustomizationInstance& Factory);
	void BuildDefaultRows();
	void SortAndFilterCategories();
	TSharedPtr<FPropertyNode> FindNode(const FString& Path, const UStruct* ClassOutermost) const;
	bool IsCategoryHiddenByClass(const FString& Category) const;

	SDetailsView* View;
	TSharedRef<FDetailsViewContext> Context;
	const FPropertyEditorModuleState* Registry = nullptr;
	const FDetailsViewLayouts* ViewLayouts = nullptr;
	UClass* BaseClass = nullptr;
	TArray<FString> HiddenCategoriesOfClass;
	TArray<TSharedPtr<FPropertyNode>> RootNodes;
	TArray<FRootProperty> RootProperties;
	TArray<TSharedPtr<FDetailCategoryImpl>> Categories;
	TArray<TSharedPtr<FDetailCategoryImpl>> SortedCategories;
	int32 NextDefaultCategoryIndex = 0;
	int32 NextCustomCategoryIndex = 0;
	TArray<TSharedRef<IDetailCustomization>> ClassCustomizations;
	TArray<TSharedRef<IPropertyTypeCustomization>> TypeCustomizations;
	TArray<FPropertyTypeLayoutRegistrations> InstancedTypeLayouts;
	TArray<FOnCategorySortOrderFunction> CategorySorts;
	// Default rows a layout asked for ahead (EditDefaultProperty), by node.
	TArray<TPair<FPropertyNode*, TSharedPtr<FDetailPropertyRowImpl>>> EditedDefaultRows;
	const UStruct* CurrentCustomizationClass = nullptr;
	TSharedPtr<FAssetThumbnailPool> ThumbnailPool;
	TUniquePtr<IPropertyTypeCustomizationUtils> TypeCustomizationUtils;
	bool bTornDown = false;
};
