// Fills the boxes as the calculator starts (today and 29 days later, in
// local time) and moves the banner two pixels every 100 ms through its
// three messages: the least a page with these controls has to do.
"use strict";

const messages = [
    { text: "修改开、竣工日期可计算工期及间隔天数", width: 216 },
    { text: "输入工期天数按回车键，即可计算相应的开、竣工日期", width: 288 },
    { text: "By：Qorv  kelm31", width: 96 },
];
const formWidth = 471;

function isoDate(date) {
    const pad = (number, width) => String(number).padStart(width, "0");
    return `${pad(date.getFullYear(), 4)}-${pad(date.getMonth() + 1, 2)}-${pad(date.getDate(), 2)}`;
}

const today = new Date();
document.getElementById("start").value = isoDate(today);
document.getElementById("end").value = isoDate(new Date(today.getFullYear(), today.getMonth(), today.getDate() + 29));
document.getElementById("interval").value = "29";
document.getElementById("duration").value = "30";
document.getElementById("rule1").focus();

const banner = document.getElementById("banner");
let message = 0;
let messageShown = -1;
let left = formWidth;
setInterval(() => {
    const shown = messages[message];
    if (messageShown !== message) {
        banner.textContent = shown.text;
        banner.style.width = `${shown.width}px`;
        messageShown = message;
    }
    left -= 2;
    if (left + shown.width <= -1) {
        left = formWidth;
        message = (message + 1) % messages.length;
    }
    banner.style.left = `${left}px`;
}, 100);
