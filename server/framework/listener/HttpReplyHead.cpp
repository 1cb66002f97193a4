/*
 * Builds the head of a reply as one string: status line, fixed fields, the optional Allow field
 * and the blank line, in that order, ready for the body to follow.
 */
#include "server/framework/listener/HttpReplyHead.h"

#include <string_view>

namespace Velmoserver {

namespace {

std::string_view ReasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 411:
        return "Length Required";
    case 413:
        return "Content Too Large";
    case 414:
        return "URI Too Long";
    case 417:
        return "Expectation Failed";
    case 431:
        return "Request Header Fields Too Large";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        // Covers 500, and any status without a case of its own, which keeps its number on the
        // status line.
        return "Internal Server Error";
    }
}

} // namespace

std::string HttpReplyHead(int status, std::size_t contentLength, bool keepAlive)
{
    std::string head = "HTTP/1.1 " + std::to_string(status) + " ";
    head += ReasonOf(status);
    head += "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(contentLength);
    // Either branch ends its line, so that Allow, or the closing blank line, can follow directly.
    head += keepAlive ? "\r\nConnection: keep-alive\r\n" : "\r\nConnection: close\r\n";
    if (status == 405) {
        head += "Allow: POST\r\n";
    }
    head += "\r\n";
    return head;
}

} // namespace Velmoserver
