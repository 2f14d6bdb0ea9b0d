#pragma once

#include <microhttpd.h>

#include <string>
#include <string_view>

#include "backend/http/Exchange.h"
#include "backend/service/Service.h"

namespace backend::http {

inline constexpr const char* resetPath = "/reset";
inline constexpr const char* plainText = "text/plain; charset=utf-8";
/// The form that a reset mail links to.
extern const char* const resetPage;

Route RouteOf(std::string_view method, std::string_view path);
bool IsCostly(const Request& request);

MHD_Result Respond(MHD_Connection* connection, unsigned status, std::string text, const char* type = plainText);
MHD_Result Say(MHD_Connection* connection, unsigned status, const std::string& text);

/// Parses a batch's body into its requests, or makes the request of a reset's form. False when it is no batch, which is
/// answered as such.
bool Read(Exchange& exchange);
/// Finds out what the exchange's passwords need hashed or checked, and spends its network's budgets for them. Gives how many
/// of its proofs have work to do; after it, Work needs each of them done. Anything that fails here is left for Work to answer.
size_t PreparePasswords(Service& service, Exchange& exchange);
/// Carries out what the exchange asks of the service, and gives the answer, whatever fails.
Exchange::Answer Work(Service& service, Exchange& exchange);

}  // namespace backend::http
