#pragma once

#include <functional>
#include <type_traits>
#include <utility>

template <typename FuncType>
class TFunctionRef;

// A callable object passed by reference: it keeps no copy and allocates
// nothing, so it must not outlive the call that it is handed to.
template <typename ReturnType, typename... ParamTypes>
class TFunctionRef<ReturnType(ParamTypes...)>
{
public:
	template <typename FunctorType>
		requires(!std::is_same_v<std::decay_t<FunctorType>, TFunctionRef> && std::is_invocable_r_v<ReturnType, FunctorType&, ParamTypes...>)
	TFunctionRef(FunctorType&& Functor)
		: Callable(const_cast<void*>(static_cast<const void*>(std::addressof(Functor)))), Invoker(&Invoke<std::remove_reference_t<FunctorType>>)
	{
	}

	ReturnType operator()(ParamTypes... Params) const { return Invoker(Callable, std::forward<ParamTypes>(Params)...); }

private:
	template <typename FunctorType>
	static ReturnType Invoke(void* Target, ParamTypes... Params)
	{
		if constexpr (std::is_void_v<ReturnType>) std::invoke(*static_cast<FunctorType*>(Target), std::forward<ParamTypes>(Params)...);
		else return std::invoke(*static_cast<FunctorType*>(Target), std::forward<ParamTypes>(Params)...);
	}

	void* Callable;
	ReturnType (*Invoker)(void*, ParamTypes...);
};
