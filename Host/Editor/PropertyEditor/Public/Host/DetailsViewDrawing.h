// The drawing of a Details view: what IDetailsView::Draw returns. The engine paints its panel with
// Slate; the headless editor evaluates every visibility and enabled attribute at the moment of the
// call and returns the tree as plain data, which renders as the text a designer reads or as JSON.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Visibility.h"

namespace EDetailNodeKind
{
enum Type
{
	Group,
	Property,
	Button,
	Custom,
};
} // namespace EDetailNodeKind

// One column of a row built from widgets: what the widget in it shows.
struct FDetailWidgetDrawing
{
	// Nothing was put in the column.
	bool bEmpty = true;
	// The widget's type ("STextBlock", "SPropertyNameWidget", ...).
	FString WidgetType;
	// The text it shows: a property's display name for a name widget, a text block's text.
	FString Text;
	// A property name widget: whether it has a reset-to-default button.
	bool bIsPropertyName = false;
	bool bResetButton = false;
};

struct FDetailNodeDrawing
{
	EDetailNodeKind::Type Kind = EDetailNodeKind::Property;
	// A group's name, a property's name, a button's function name.
	FString Name;
	FString DisplayName;
	bool bAdvanced = false;
	EVisibility Visibility = EVisibility::Visible;
	bool bEnabled = true;
	bool bExpanded = false;

	// Properties: the path from the edited object in the form `set` takes, the tool tip, the value
	// text in the import syntax (empty when the objects differ) and what the panel shows.
	FString Path;
	FString ToolTip;
	FString Value;
	FString DisplayValue;
	bool bMultipleValues = false;
	// Containers: the number of elements (INDEX_NONE for other properties).
	int32 Count = INDEX_NONE;
	// A struct whose type layout built its header row.
	bool bHasHeader = false;
	FDetailWidgetDrawing HeaderName;
	FDetailWidgetDrawing HeaderValue;

	TArray<FDetailNodeDrawing> Children;
};

struct FDetailCategoryDrawing
{
	FString Name;
	FString DisplayName;
	// Simple rows first, then the advanced ones (each marked bAdvanced).
	TArray<FDetailNodeDrawing> Rows;
};

struct PROPERTYEDITOR_API FDetailsViewDrawing
{
	// The selected objects' names, the first selected first.
	TArray<FString> Selection;
	TArray<FDetailCategoryDrawing> Categories;

	// The panel as a designer reads it: categories, then their rows indented under their groups.
	// Visible rows only (Hidden rows as blank lines, Collapsed ones absent), unless bAll, which shows
	// every node with its visibility.
	FString ToText(bool bAll = false) const;

	// Every node with its visibility, as one JSON document. Each byte of the text that is not valid
	// UTF-8 is written as U+FFFD; bOutReplacedInvalidUtf8 (when given) says whether there was one.
	FString ToJson(bool* bOutReplacedInvalidUtf8 = nullptr) const;
};
