// Declarative widget construction, in the engine's form:
//
//   SNew(STextBlock).Text(Label).Font(IDetailLayoutBuilder::GetDetailFont())
//   SAssignNew(MyButton, SButton).OnClicked(this, &FMy::OnClicked)[ SNew(STextBlock).Text(Caption) ]
//
// A widget declares its arguments between SLATE_BEGIN_ARGS(SMyWidget) and SLATE_END_ARGS() with
// SLATE_ATTRIBUTE (a value or a getter), SLATE_ARGUMENT (a plain value), SLATE_EVENT (a delegate) and
// SLATE_DEFAULT_SLOT (content given with operator[]), and implements Construct(const FArguments&).
// Every widget's arguments also take Visibility, IsEnabled and ToolTipText.
#pragma once

#include "CoreMinimal.h"
#include "Misc/Attribute.h"
#include "Templates/Function.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

// The arguments every widget takes. ArgumentsType is the widget's own FArguments, so that each setter
// returns it and calls chain.
template <typename ArgumentsType>
struct TSlateBaseNamedArgs
{
	// The underscore keeps each stored value apart from the setter of the same name, as both are
	// members of one struct. These defaults are applied to the widget even when the caller sets
	// nothing.
	TAttribute<EVisibility> _Visibility = EVisibility::Visible;
	TAttribute<bool> _IsEnabled = true;
	TAttribute<FText> _ToolTipText;

	ArgumentsType& Visibility(const TAttribute<EVisibility>& InVisibility)
	{
		_Visibility = InVisibility;
		return Me();
	}

	ArgumentsType& IsEnabled(const TAttribute<bool>& InIsEnabled)
	{
		_IsEnabled = InIsEnabled;
		return Me();
	}

	ArgumentsType& ToolTipText(const TAttribute<FText>& InToolTipText)
	{
		_ToolTipText = InToolTipText;
		return Me();
	}

	ArgumentsType& Me()
	{
		// The cast is valid only when ArgumentsType itself derives from this struct, as
		// SLATE_BEGIN_ARGS arranges. Returning the derived type keeps a widget's own setters
		// reachable after a common one, as in .IsEnabled(false).Text(Label).
		return *static_cast<ArgumentsType*>(this);
	}
};

// A child slot's content as arguments hold it: the null widget until given.
struct FSlateArgumentContent
{
	// A TSharedRef cannot be null, so a slot without content needs a real widget here.
	TSharedRef<SWidget> Widget = SNullWidget::NullWidget;
};

// Stops right after FArguments(), so the widget writes the constructor's initializer list, if it
// wants one, and has to write its body before it lists arguments. The struct stays open until
// SLATE_END_ARGS. WidgetArgsType gives the other macros a fixed name for the struct, and the
// access level is public from here on.
#define SLATE_BEGIN_ARGS(WidgetType)                                        \
public:                                                                     \
	struct FArguments : public TSlateBaseNamedArgs<FArguments>              \
	{                                                                       \
		typedef FArguments WidgetArgsType;                                  \
		FArguments()

#define SLATE_END_ARGS() \
	}                    \
	;

// SLATE_ATTRIBUTE(FText, Text) declares _Text, two forms of Text(...) and Text_Lambda(...). One
// form takes a value or attribute, the other an object with a const getter. They all write the
// same member, so the last call in a chain wins. A getter or lambda is stored, not called, so
// whatever it refers to has to live as long as the attribute can be evaluated.
#define SLATE_ATTRIBUTE(AttrType, AttrName)                                                          \
	TAttribute<AttrType> _##AttrName;                                                                \
	WidgetArgsType& AttrName(const TAttribute<AttrType>& InAttribute)                                \
	{                                                                                                \
		_##AttrName = InAttribute;                                                                   \
		return this->Me();                                                                           \
	}                                                                                                \
	template <typename SourceType>                                                                   \
	WidgetArgsType& AttrName(SourceType* InObject, AttrType (SourceType::*InGetter)() const)         \
	{                                                                                                \
		_##AttrName = TAttribute<AttrType>::Create(InObject, InGetter);                              \
		return this->Me();                                                                           \
	}                                                                                                \
	WidgetArgsType& AttrName##_Lambda(TFunction<AttrType(void)>&& InFunctor)                         \
	{                                                                                                \
		_##AttrName = TAttribute<AttrType>::Create(MoveTemp(InFunctor));                             \
		return this->Me();                                                                           \
	}

// The member has no default of its own. For a plain type such as int32 or bool, set one in the
// initializer list after SLATE_BEGIN_ARGS, or it is indeterminate when the caller leaves the
// argument out.
#define SLATE_ARGUMENT(ArgType, ArgName)         \
	ArgType _##ArgName;                          \
	WidgetArgsType& ArgName(ArgType InArg)       \
	{                                            \
		_##ArgName = InArg;                      \
		return this->Me();                       \
	}

// The method type is deduced, so the delegate type decides which signatures fit. The object form
// binds with CreateSP, which is meant for objects held by shared pointers; use the _Lambda form
// for other sources.
#define SLATE_EVENT(DelegateName, EventName)                                                   \
	DelegateName _##EventName;                                                                 \
	WidgetArgsType& EventName(const DelegateName& InDelegate)                                  \
	{                                                                                          \
		_##EventName = InDelegate;                                                             \
		return this->Me();                                                                     \
	}                                                                                          \
	template <typename SourceType, typename MethodType>                                        \
	WidgetArgsType& EventName(SourceType* InObject, MethodType InMethod)                       \
	{                                                                                          \
		_##EventName = DelegateName::CreateSP(InObject, InMethod);                             \
		return this->Me();                                                                     \
	}                                                                                          \
	template <typename FunctorType>                                                            \
	WidgetArgsType& EventName##_Lambda(FunctorType&& InFunctor)                                \
	{                                                                                          \
		_##EventName = DelegateName::CreateLambda(Forward<FunctorType>(InFunctor));           \
		return this->Me();                                                                     \
	}

// Returns the arguments, so more setters may follow the brackets. Me() yields the FArguments
// struct, so DeclarationType has to be that struct or a base of it. Use this once per widget,
// since a second use would declare operator[] again; a second pair of brackets in a chain replaces
// the content of the first.
#define SLATE_DEFAULT_SLOT(DeclarationType, SlotName)                 \
	FSlateArgumentContent _##SlotName;                                \
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild)   \
	{                                                                 \
		_##SlotName.Widget = InChild;                                 \
		return this->Me();                                            \
	}

// What SNew and SAssignNew expand to: makes the widget, gives it the common arguments, runs its
// Construct, and hands out the new widget.
template <typename WidgetType>
class TSlateDecl
{
public:
	explicit TSlateDecl(const TCHAR* InWidgetTypeName)
		: WidgetTypeName(InWidgetTypeName)
	{
	}

	template <typename ExposeType>
	TSlateDecl& Expose(TSharedPtr<ExposeType>& OutWidget)
	{
		// Holds the caller's variable by reference, so the variable has to exist until operator<<=
		// has run. SAssignNew does both within one expression.
		ExposeTo = [&OutWidget](const TSharedRef<WidgetType>& Widget) { OutWidget = Widget; };
		return *this;
	}

	template <typename ExposeType>
	TSlateDecl& Expose(TSharedRef<ExposeType>& OutWidget)
	{
		ExposeTo = [&OutWidget](const TSharedRef<WidgetType>& Widget) { OutWidget = Widget; };
		return *this;
	}

	// The order matters. The common arguments are applied before Construct, so Construct can read
	// or replace them. The widget is already held by a shared reference by then, so Construct can
	// use AsShared, which a constructor cannot. WidgetType needs a default constructor and a
	// Construct that accepts its FArguments.
	TSharedRef<WidgetType> operator<<=(const typename WidgetType::FArguments& InArgs) const
	{
		TSharedRef<WidgetType> Widget = MakeShared<WidgetType>();
		Widget->SetWidgetType(FName(WidgetTypeName));
		Widget->SetVisibility(InArgs._Visibility);
		Widget->SetEnabled(InArgs._IsEnabled);
		// An unset tool tip is not passed on, so one that the widget's constructor chose survives.
		// Visibility and enabled state are overwritten in every case.
		if (InArgs._ToolTipText.IsSet())
		{
			Widget->SetToolTipText(InArgs._ToolTipText);
		}
		Widget->Construct(InArgs);
		// Empty for a plain SNew. With SAssignNew the variable is filled only after Construct
		// returns, so code that runs during Construct still sees its old value.
		if (ExposeTo)
		{
			ExposeTo(Widget);
		}
		return Widget;
	}

private:
	// Not copied: the macros pass a string literal, which outlives this object.
	const TCHAR* WidgetTypeName;
	TFunction<void(const TSharedRef<WidgetType>&)> ExposeTo;
};

// Assignment operators bind more loosely than calls and brackets, so everything written after the
// macro applies to FArguments first. SNew(STextBlock).Text(Label) reads as
// TSlateDecl<STextBlock>(...) <<= (FArguments().Text(Label)), and the widget is made once the
// arguments are complete.
#define SNew(WidgetType, ...) TSlateDecl<WidgetType>(TEXT(#WidgetType)) <<= typename WidgetType::FArguments()

// The type of ExposeAs picks the Expose overload, so either a TSharedPtr or a TSharedRef variable
// can receive the widget, including one to a base class.
#define SAssignNew(ExposeAs, WidgetType, ...) \
	TSlateDecl<WidgetType>(TEXT(#WidgetType)).Expose(ExposeAs) <<= typename WidgetType::FArguments()
