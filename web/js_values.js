// The JavaScript side of dom::JsValue: the page's values that the module
// holds, each in a slot of its own named by a number. Slot 0 always holds
// undefined and slot 1 null; they are never freed. Plain functions with no
// generated code in between, so that a call costs what the DOM operation
// itself costs, and the loader has nothing to set up before main runs.
mergeInto(LibraryManager.library, {
    $jsValueSlots: [undefined, null],
    $jsFreeSlots: [],

    $jsHandle__deps: ["$jsValueSlots", "$jsFreeSlots"],
    $jsHandle: function (value) {
        if (value === undefined) {
            return 0;
        }
        if (value === null) {
            return 1;
        }
        const handle = jsFreeSlots.length > 0 ? jsFreeSlots.pop() : jsValueSlots.length;
        jsValueSlots[handle] = value;
        return handle;
    },

    $jsValue__deps: ["$jsValueSlots"],
    $jsValue: function (handle) {
        return jsValueSlots[handle];
    },

    quendal_js_release__deps: ["$jsValueSlots", "$jsFreeSlots"],
    quendal_js_release: function (handle) {
        if (handle > 1) {
            jsValueSlots[handle] = undefined;
            jsFreeSlots.push(handle);
        }
    },

    quendal_js_copy__deps: ["$jsHandle", "$jsValue"],
    quendal_js_copy: function (handle) {
        return jsHandle(jsValue(handle));
    },

    quendal_js_string__deps: ["$jsHandle"],
    quendal_js_string: function (text, length) {
        return jsHandle(UTF8ToString(text, length));
    },

    quendal_js_number__deps: ["$jsHandle"],
    quendal_js_number: function (number) {
        return jsHandle(number);
    },

    quendal_js_boolean__deps: ["$jsHandle"],
    quendal_js_boolean: function (flag) {
        return jsHandle(flag !== 0);
    },

    quendal_js_global__deps: ["$jsHandle"],
    quendal_js_global: function (name) {
        return jsHandle(globalThis[UTF8ToString(name)]);
    },

    quendal_js_get__deps: ["$jsHandle", "$jsValue"],
    quendal_js_get: function (handle, property) {
        return jsHandle(jsValue(handle)[UTF8ToString(property)]);
    },

    quendal_js_set__deps: ["$jsValue"],
    quendal_js_set: function (handle, property, value) {
        jsValue(handle)[UTF8ToString(property)] = jsValue(value);
    },

    // The arguments are handles, count of them from arguments (an address
    // of 32-bit numbers in the module's memory).
    quendal_js_call__deps: ["$jsHandle", "$jsValue"],
    quendal_js_call: function (handle, method, argumentHandles, count) {
        const target = jsValue(handle);
        const values = [];
        for (let i = 0; i < count; ++i) {
            values.push(jsValue(HEAP32[(argumentHandles >> 2) + i]));
        }
        return jsHandle(target[UTF8ToString(method)](...values));
    },

    // As a 32-bit integer, the way the module reads lengths, offsets and
    // key codes; what is no number reads as 0.
    quendal_js_int_of__deps: ["$jsValue"],
    quendal_js_int_of: function (handle) {
        return jsValue(handle) | 0;
    },

    quendal_js_truth_of__deps: ["$jsValue"],
    quendal_js_truth_of: function (handle) {
        return jsValue(handle) ? 1 : 0;
    },

    quendal_js_is_string__deps: ["$jsValue"],
    quendal_js_is_string: function (handle) {
        return typeof jsValue(handle) === "string" ? 1 : 0;
    },

    quendal_js_is_instance_of__deps: ["$jsValue"],
    quendal_js_is_instance_of: function (handle, constructorName) {
        return jsValue(handle) instanceof globalThis[UTF8ToString(constructorName)] ? 1 : 0;
    },

    quendal_js_strictly_equal__deps: ["$jsValue"],
    quendal_js_strictly_equal: function (first, second) {
        return jsValue(first) === jsValue(second) ? 1 : 0;
    },

    // A string is read in two steps: its length in UTF-8 bytes, then its
    // bytes into a buffer of that length and one more for the terminator.
    quendal_js_utf8_length__deps: ["$jsValue"],
    quendal_js_utf8_length: function (handle) {
        return lengthBytesUTF8(String(jsValue(handle)));
    },

    quendal_js_utf8_copy__deps: ["$jsValue"],
    quendal_js_utf8_copy: function (handle, buffer, size) {
        stringToUTF8(String(jsValue(handle)), buffer, size);
    },
});
