// FDetailWidgetRow: a row of the Details panel built from widgets: a name column and a value column,
// or one widget across the whole row, with the row's visibility and enabled attributes.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UIAction.h"
#include "Misc/Attribute.h"
#include "Misc/Optional.h"
#include "PropertyHandle.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

// Collects what a custom row should show through chained calls; it stores the pieces and does no
// drawing itself. A row owns three slots, and each slot keeps a pointer back to its row. Slot
// setters return the slot, so alignment and widths can be chained, and putting a widget in with []
// returns the row, which moves the chain on to the next slot or row setting. The results stay in
// public fields, and the Has... methods tell which slots were filled.
class FDetailWidgetRow;

// One slot of a row (its name, value or whole-row content).
class FDetailWidgetDecl
{
public:
	// The row passes itself in while it is still being constructed, so only its address may be
	// taken here; its members must not be read.
	FDetailWidgetDecl(FDetailWidgetRow& InParentDecl, float InMinWidth, float InMaxWidth,
		EHorizontalAlignment InHAlign, EVerticalAlignment InVAlign)
		: Widget(SNullWidget::NullWidget)
		, HorizontalAlignment(InHAlign)
		, VerticalAlignment(InVAlign)
		, MinWidth(InMinWidth)
		, MaxWidth(InMaxWidth)
		, ParentDecl(&InParentDecl)
	{
	}

	// Puts the widget in the slot and returns the row, so that calls chain:
	// Row.NameContent()[ NameWidget ].ValueContent()[ ValueWidget ].
	FDetailWidgetRow& operator[](TSharedRef<SWidget> InWidget)
	{
		Widget = InWidget;
		return *ParentDecl;
	}

	FDetailWidgetDecl& VAlign(EVerticalAlignment InAlignment)
	{
		VerticalAlignment = InAlignment;
		return *this;
	}

	FDetailWidgetDecl& HAlign(EHorizontalAlignment InAlignment)
	{
		HorizontalAlignment = InAlignment;
		return *this;
	}

	FDetailWidgetDecl& MinDesiredWidth(TOptional<float> InMinWidth)
	{
		MinWidth = InMinWidth;
		return *this;
	}

	FDetailWidgetDecl& MaxDesiredWidth(TOptional<float> InMaxWidth)
	{
		MaxWidth = InMaxWidth;
		return *this;
	}

	// Whether something other than the empty placeholder was put in the slot.
	bool HasWidget() const
	{
		// Compares identity with the shared placeholder, not appearance: an SSpacer counts as
		// content, while putting SNullWidget::NullWidget in a slot empties it again.
		return Widget != SNullWidget::NullWidget;
	}

	TSharedRef<SWidget> Widget;
	EHorizontalAlignment HorizontalAlignment;
	EVerticalAlignment VerticalAlignment;
	// Both widths start out set, since the constructor takes plain floats; only passing an unset
	// optional to the setters clears them.
	TOptional<float> MinWidth;
	TOptional<float> MaxWidth;

private:
	FDetailWidgetRow* ParentDecl;
};

class FDetailWidgetRow
{
public:
	PROPERTYEDITOR_API static const float DefaultValueMinWidth;
	PROPERTYEDITOR_API static const float DefaultValueMaxWidth;

	FDetailWidgetRow()
		: NameWidget(*this, 0.0f, 0.0f, HAlign_Fill, VAlign_Center)
		, ValueWidget(*this, DefaultValueMinWidth, DefaultValueMaxWidth, HAlign_Left, VAlign_Fill)
		, WholeRowWidget(*this, 0.0f, 0.0f, HAlign_Fill, VAlign_Fill)
		, VisibilityAttr(EVisibility::Visible)
		, IsEnabledAttr(true)
	{
	}

	// A copied slot would still point at the row it came from, so chaining on the copy would edit
	// the original. Deleting the copies also rules out moves, so a row has to stay where it was
	// constructed.
	FDetailWidgetRow(const FDetailWidgetRow&) = delete;
	FDetailWidgetRow& operator=(const FDetailWidgetRow&) = delete;

	// Content across the whole row.
	FDetailWidgetRow& operator[](TSharedRef<SWidget> InWidget)
	{
		// Fills the same slot as WholeRowContent()[ Widget ] and leaves the name and value slots
		// as they are.
		WholeRowWidget.Widget = InWidget;
		return *this;
	}

	FDetailWidgetDecl& WholeRowContent()
	{
		return WholeRowWidget;
	}

	FDetailWidgetDecl& NameContent()
	{
		return NameWidget;
	}

	FDetailWidgetDecl& ValueContent()
	{
		return ValueWidget;
	}

	// The text that the panel's search matches this row by.
	FDetailWidgetRow& FilterString(const FText& InFilterString)
	{
		FilterTextString = InFilterString;
		return *this;
	}

	FDetailWidgetRow& Visibility(const TAttribute<EVisibility>& InVisibility)
	{
		// The attribute may be bound to a delegate, in which case the row keeps the binding rather
		// than its present value.
		VisibilityAttr = InVisibility;
		return *this;
	}

	FDetailWidgetRow& IsEnabled(const TAttribute<bool>& InIsEnabled)
	{
		IsEnabledAttr = InIsEnabled;
		return *this;
	}

	FDetailWidgetRow& DiffersFromDefault(const TAttribute<bool>& InDiffersFromDefault)
	{
		DiffersFromDefaultAttr = InDiffersFromDefault;
		return *this;
	}

	FDetailWidgetRow& CopyAction(const FUIAction& InCopyAction)
	{
		CopyMenuAction = InCopyAction;
		return *this;
	}

	FDetailWidgetRow& PasteAction(const FUIAction& InPasteAction)
	{
		PasteMenuAction = InPasteAction;
		return *this;
	}

	FDetailWidgetRow& AddCustomContextMenuAction(const FUIAction& Action, const FText& Name,
		const FText& Tooltip = FText(), const FText& IconText = FText())
	{
		(void)Tooltip;
		(void)IconText;
		// The two arrays run in parallel: the second call puts its action and its name both at
		// index 1. Add to or remove from them together.
		CustomMenuActions.Add(Action);
		CustomMenuNames.Add(Name);
		return *this;
	}

	FDetailWidgetRow& RowTag(const FName& InRowTagName)
	{
		RowTagName = InRowTagName;
		return *this;
	}

	FDetailWidgetRow& PropertyHandleList(const TArray<TSharedPtr<IPropertyHandle>>& InPropertyHandles)
	{
		// Replaces any earlier list, whereas custom menu actions accumulate.
		PropertyHandles = InPropertyHandles;
		return *this;
	}

	bool HasNameContent() const
	{
		return NameWidget.HasWidget();
	}

	bool HasValueContent() const
	{
		return ValueWidget.HasWidget();
	}

	bool HasColumns() const
	{
		// One filled column is enough, so a row with only a name passes.
		return HasNameContent() || HasValueContent();
	}

	bool HasAnyContent() const
	{
		return WholeRowWidget.HasWidget() || HasColumns();
	}

	FDetailWidgetDecl NameWidget;
	FDetailWidgetDecl ValueWidget;
	FDetailWidgetDecl WholeRowWidget;
	TAttribute<EVisibility> VisibilityAttr;
	TAttribute<bool> IsEnabledAttr;
	// Unset until DiffersFromDefault() is called, unlike the two attributes above, which start
	// with constant values.
	TAttribute<bool> DiffersFromDefaultAttr;
	FText FilterTextString;
	FUIAction CopyMenuAction;
	FUIAction PasteMenuAction;
	TArray<FUIAction> CustomMenuActions;
	TArray<FText> CustomMenuNames;
	FName RowTagName;
	TArray<TSharedPtr<IPropertyHandle>> PropertyHandles;
};
