// What a browser's content process costs, read from /proc: found among the
// bench's own descendants (every engine's processes are) whose command line
// marks a content process, as the one whose CPU time grows most while the
// tab spins. Under load the browser's other processes can grow as much as
// the spinning one gets to run, so only content processes are candidates.
import { readFile, readdir } from "node:fs/promises";

// How long the tab spins, and each quiet span beside it.
export const spinMs = 500;
const sleep = (ms) => new Promise((resume) => setTimeout(resume, ms));

// Time on a CPU of every thread of a process, in nanoseconds.
export async function cpuNanoseconds(pid) {
    let sum = 0;
    for (const task of await readdir(`/proc/${pid}/task`).catch(() => [])) {
        const line = await readFile(`/proc/${pid}/task/${task}/schedstat`, "utf8").catch(() => "0");
        sum += Number(line.split(" ")[0]);
    }
    return sum;
}

// Memory that is the process's alone (private clean and dirty pages), in
// KiB: what the page adds, without the libraries it shares with the
// browser's other processes.
export async function privateKiB(pid) {
    const rollup = await readFile(`/proc/${pid}/smaps_rollup`, "utf8");
    const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, "m").exec(rollup)[1]);
    return field("Private_Clean") + field("Private_Dirty");
}

async function descendants(root, commandLine) {
    const parents = new Map();
    for (const entry of await readdir("/proc")) {
        if (/^\d+$/.test(entry)) {
            const stat = await readFile(`/proc/${entry}/stat`, "utf8").catch(() => null);
            // The parent is the second field after the command's closing parenthesis.
            if (stat) {
                parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]));
            }
        }
    }
    const found = [];
    const below = (pid) => {
        for (const [child, parent] of parents) {
            if (parent === pid) {
                found.push(child);
                below(child);
            }
        }
    };
    below(root);
    const marked = await Promise.all(
        found.map(async (pid) => commandLine.test((await readFile(`/proc/${pid}/cmdline`, "utf8").catch(() => "")).replaceAll("\0", " "))),
    );
    return found.filter((pid, index) => marked[index]);
}

// The content process of the tab: commandLine matches the engine's content
// processes, spin(), run in the tab, keeps it busy for a while. Each
// candidate's growth during the spin is weighed against its growth over
// the same time before and after: a process busy anyway (one the browser
// has just started and is still setting up) grows in all three.
export async function contentProcess(commandLine, spin) {
    const pids = await descendants(process.pid, commandLine);
    const cpu = async () => Promise.all(pids.map(cpuNanoseconds));
    const timed = async (wait) => {
        const [before, startedAt] = [await cpu(), performance.now()];
        await wait();
        const [after, ms] = [await cpu(), performance.now() - startedAt];
        return after.map((ns, index) => (ns - before[index]) / ms);
    };
    const quietBefore = await timed(() => sleep(spinMs));
    const spinning = await timed(spin);
    const quietAfter = await timed(() => sleep(spinMs));
    let busiest = null;
    let most = -Infinity;
    pids.forEach((pid, index) => {
        const grown = spinning[index] - (quietBefore[index] + quietAfter[index]) / 2;
        if (grown > most) {
            [busiest, most] = [pid, grown];
        }
    });
    return busiest;
}
