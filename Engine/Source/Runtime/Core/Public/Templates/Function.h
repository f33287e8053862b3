#pragma once

#include <type_traits>
#include <utility>

template <typename FuncType>
class TFunctionRef;
template <typename FuncType>
class TFunction;

// A callable object passed by reference: it keeps no copy and allocates
// nothing, so it must not outlive the call that it is handed to.
template <typename ReturnType, typename... ParamTypes>
class TFunctionRef<ReturnType(ParamTypes...)>
{
public:
	template <typename FunctorType>
	requires(!std::is_same_v<std::decay_t<FunctorType>, TFunctionRef> && std::is_invocable_r_v<ReturnType, FunctorType&, ParamTypes...>)
		TFunctionRef(FunctorType&& Functor)
		: Callable(const_cast<void*>(static_cast<const void*>(std::addressof(Functor)))),
		  Invoker(&Invoke<std::remove_reference_t<FunctorType>>)
	{
	}

	ReturnType operator()(ParamTypes... Params) const { return Invoker(Callable, std::forward<ParamTypes>(Params)...); }

private:
	template <typename FunctorType>
	static ReturnType Invoke(void* Target, ParamTypes... Params)
	{
		return (*static_cast<FunctorType*>(Target))(std::forward<ParamTypes>(Params)...);
	}

	void* Callable;
	ReturnType (*Invoker)(void*, ParamTypes...);
};

// A callable object kept by value, for callbacks that are stored and called
// later: it owns a copy of what it was given. Empty when made from nothing or
// from a null pointer; calling an empty one is an error of the caller.
template <typename ReturnType, typename... ParamTypes>
class TFunction<ReturnType(ParamTypes...)>
{
public:
	TFunction() = default;
	TFunction(decltype(nullptr)) {}
	template <typename FunctorType>
	requires(!std::is_same_v<std::decay_t<FunctorType>, TFunction> &&
		std::is_invocable_r_v<ReturnType, std::decay_t<FunctorType>&, ParamTypes...>) TFunction(FunctorType&& Functor)
	{
		if constexpr (std::is_pointer_v<std::decay_t<FunctorType>>)
		{
			if (!Functor) return;
		}
		Callable = new TCallable<std::decay_t<FunctorType>>(std::forward<FunctorType>(Functor));
	}
	TFunction(const TFunction& Other) : Callable(Other.Callable ? Other.Callable->Clone() : nullptr) {}
	TFunction(TFunction&& Other) : Callable(std::exchange(Other.Callable, nullptr)) {}
	TFunction& operator=(TFunction Other)
	{
		std::swap(Callable, Other.Callable);
		return *this;
	}
	~TFunction() { delete Callable; }

	explicit operator bool() const { return Callable != nullptr; }
	ReturnType operator()(ParamTypes... Params) const { return Callable->Call(std::forward<ParamTypes>(Params)...); }

private:
	struct ICallable
	{
		virtual ~ICallable() = default;
		virtual ICallable* Clone() const = 0;
		virtual ReturnType Call(ParamTypes... Params) = 0;
	};
	template <typename FunctorType>
	struct TCallable final : ICallable
	{
		template <typename ArgType>
		explicit TCallable(ArgType&& InFunctor) : Functor(std::forward<ArgType>(InFunctor))
		{
		}
		ICallable* Clone() const override { return new TCallable(Functor); }
		ReturnType Call(ParamTypes... Params) override { return Functor(std::forward<ParamTypes>(Params)...); }
		FunctorType Functor;
	};

	ICallable* Callable = nullptr;
};
